/*
 * Pairs stored fields of the game state with a section, a key and, where one is given, a range, so
 * that saving and loading follow one list. Each Visit function builds a `Fields` per section over
 * the text and hands it members of the state; that type alone settles which way the values travel.
 * Calls run in the order listed, which matters where one member is stored under two sections.
 * Lists are walked at their present length, so a loader has to size them first.
 */
#pragma once

#include "core/saves/fields.h"
#include "core/saves/save_keys.h"

// The format of the save text: every key that is both written and read, once. `Fields` is FieldWriter for the
// saver and FieldReader for the loader, which has put each field's default in place beforehand.
namespace kelvoran {

inline constexpr Bounds kPlanetSizes{0, 100};
inline constexpr Bounds kMeteoriteDensities{0, 100};
inline constexpr Bounds kClockTimes{-1, kAnyReal.most};
// The limit that VisitWhereabouts hands to Index for the ship's solar system, planet and moon
// alike.
inline constexpr int kBodyIndices = 1000;
// What an empty ability case, equipment slot or relic link is stored as.
inline constexpr int kEmptyIndex = -1;

// The kinds that can be researched, and so are stored. The player's own species, the droid and one more
// machine are known from the start.
inline constexpr int kFirstWildBio = 2;
// VisitResearch starts its tech loop here, so kinds 0 to 3 leave no keys. It is a position in the
// list of kinds, and the keys carry such positions too: a kind inserted in the middle would shift
// what older saves mean.
inline constexpr int kFirstWildTech = 4;
inline constexpr int kOwnBio = Index(BioKind::Hutant);
inline constexpr int kDroidTech = Index(TechKind::rUrivo);
inline constexpr int kOwnTech = Index(TechKind::Blank22);

// Factions 3 and 1 give "Alliance31". The larger comes first by contract: "Alliance13" is a key
// that VisitAlliances never visits.
inline std::string AllianceKey(Faction larger, Faction smaller) {
  return Numbered(Numbered("Alliance", larger), smaller);
}

// Both parameters are deduced references, so a saver may pass a constant state and a loader one
// that it can fill. The same holds for the other Visit functions.
template <class Fields>
void VisitStory(auto& text, auto& state) {
  const Fields general(text, "main");
  general.Choice(kGameModeKey, state.GameMode, PlayMode::Darkness, PlayMode::Training);
  general(kPermadeathKey, state.Permadeath);
  general(kSaveNameKey, state.SaveName);
  general("Version", state.Version);
  general(kTimeKey, state.Time, kClockTimes);
  general("FirstSave", state.FirstSave);
  general(kGameOverKey, state.GAMEOVER);
  general("UnfadingDead", state.UnfadingDead);
  general("EmpireDestroyed", state.EmpireDestroyed);
  general("LastSavedRoom", state.LastSavedRoom);
  general("Quest", state.Quest, kSmallCount);
  general("PointUlvarin", state.PointUlvarin);
  general("NewMissionInfo", state.NewMissionInfo);
  general("ScrapChecked", state.ScrapChecked);
  general("EssenceChecked", state.EssenceChecked);
  general("CheckSkills", state.CheckSkills);
  general("ResearchChecked", state.ResearchChecked);
}

template <class Fields>
void VisitWealth(auto& text, auto& state) {
  const Fields general(text, "main");
  const Fields score(text, "score");
  general(kCrystalKey, state.Crystal);
  general(kRefinedScrapKey, state.RefinedScrap);
  general("AllTimeCrystal", state.AllTimeCrystal);
  general("AllTimeScrap", state.AllTimeScrap);
  general("AllTimeEssence", state.AllTimeEssence);
  // Stored twice; the second holds.
  score(kScoreKey, state.Score);
  // A loader fills the same member from both sections, so the order of these two calls decides:
  // with 50 under "score" and 70 under "main", the state ends with 70. Swapped, it would end with
  // 50.
  general(kScoreKey, state.Score);
  // The number in the key is the position in ScoreCount, so the order of the score kinds is part
  // of the format.
  for (int i = 0; i < std::ssize(state.ScoreCount); ++i)
    score(Numbered(kScoreCountKey, i), state.ScoreCount[i]);
}

template <class Fields>
void VisitCrew(auto& text, auto& state) {
  const Fields general(text, "main");
  const Fields map(text, "map");
  const Fields abilities(text, "abilities");
  general("PlanetHp", state.PlanetHp);
  general("SpaceHp", state.SpaceHp);
  general("ChroniansInShip", state.ChroniansInShip, kSmallCount);
  general("TimesDead", state.TimesDead, kAnyCount);
  general("RespawnCost", state.RespawnCost);
  general.Choice("CharEquipedWeapon", state.CharEquipedWeapon, WeaponSet::Big, WeaponSet::Small);
  general.Choice("ShipEquipedWeapon", state.ShipEquipedWeapon, WeaponSet::Big, WeaponSet::Small);
  map(kRespawnKey, state.Respawn);
  map("WormHoleRespawn", state.WormHoleRespawn);
  // This one field of an ability is visited apart from its count and marks, which are in
  // VisitSkills. The two halves share the section "abilities" but can be stored at different
  // moments.
  for (int i = 0; i < kAbilities; ++i) abilities(Numbered("AbilityCln", i), state.abilities[i].AbilityCln);
}

template <class Fields>
void VisitResearch(auto& text, auto& state) {
  const Fields research(text, "research");
  research("FoundAddonSize", state.FoundAddonSize, kSmallCount);
  research(kUnprocessedProtoplasmKey, state.UnprocessedProtoplasm);
  research(kUnprocessedScrapKey, state.UnprocessedScrap);
  // The array index goes into the key unchanged, without counting from the first stored kind: the
  // first keys are "Protoplasm2", "BioResearchLvl2" and "BioResearchUnchecked2".
  for (int i = kFirstWildBio; i < std::ssize(state.bio); ++i) {
    research(Numbered(kProtoplasmKey, i), state.bio[i].parts, kAnyCount);
    research(Numbered(kBioResearchLvlKey, i), state.bio[i].level, kSmallCount);
    research(Numbered(kBioResearchUncheckedKey, i), state.bio[i].unchecked);
  }
  for (int i = kFirstWildTech; i < std::ssize(state.tech); ++i) {
    // The parts have to come before the skip below, since they are stored for kOwnTech as for its
    // neighbours.
    research(Numbered(kScrapKey, i), state.tech[i].parts, kAnyCount);
    // The loader counts this one's level and mark only once the home dimension has stored them.
    if (i == kOwnTech) continue;
    research(Numbered(kTechResearchLvlKey, i), state.tech[i].level, kSmallCount);
    research(Numbered(kTechResearchUncheckedKey, i), state.tech[i].unchecked);
  }
}

template <class Fields>
void VisitWhereabouts(auto& text, auto& state) {
  const Fields map(text, "map");
  map("PlayerRoom", state.PlayerRoom);
  map(kPlayerXKey, state.PlayerX);
  map(kPlayerYKey, state.PlayerY);
  map("PositionPlayer", state.PositionPlayer);
  map("TakeOffToSpace", state.TakeOffToSpace);
  map("SectorX", state.SectorX);
  map("SectorY", state.SectorY);
  map("PrevSectorX", state.PrevSectorX);
  map("PrevSectorY", state.PrevSectorY);
  map("WarpJump", state.WarpJump);
  map("WarpJumpDir", state.WarpJumpDir);
  map("WarpJumpDist", state.WarpJumpDist);
  // Unlike the plain coordinates around them, these three are indices, so each goes with a limit
  // and with kNoIndex for having none.
  map.Index("ShipSolarSystem", state.ShipSolarSystem, kBodyIndices, kNoIndex);
  map.Index("ShipPlanet", state.ShipPlanet, kBodyIndices, kNoIndex);
  map.Index("ShipMoon", state.ShipMoon, kBodyIndices, kNoIndex);
  map("ShipWormHole", state.ShipWormHole);
  map("SunTimeToEclipse", state.SunTimeToEclipse);
}

// The lengths of the two lists are stored apart, under kSectorDiscoveredSizeKey and kLinkedTotalKey.
template <class Fields>
void VisitCharts(auto& text, auto& state) {
  const Fields general(text, "main");
  const Fields map(text, "map");
  map("NewSolarSystemsDiscovered", state.NewSolarSystemsDiscovered, kAnyCount);
  map("WormHoleX", state.WormHoleX);
  map("WormHoleY", state.WormHoleY);
  map("WormHolePosX", state.WormHolePosX);
  map("WormHolePosY", state.WormHolePosY);
  // Three sectors use "SectorDiscovered0" to "SectorDiscovered2", and an empty list touches no
  // key. A loader that has not yet resized the list from its stored count would therefore read
  // nothing here, without any error.
  for (int i = 0; i < std::ssize(state.SectorDiscovered); ++i)
    map(Numbered(kSectorDiscoveredKey, i), state.SectorDiscovered[i]);
  // Needs its length set beforehand as well. One wormhole is spread over four keys with the same
  // number, such as "LinkedX0", "LinkedY0", "LinkedSectorX0" and "LinkedSectorY0", and they belong
  // to "main", not to "map" like the wormhole fields above.
  for (int i = 0; i < std::ssize(state.linked); ++i) {
    general(Numbered(kLinkedXKey, i), state.linked[i].position.x);
    general(Numbered("LinkedY", i), state.linked[i].position.y);
    general(Numbered("LinkedSectorX", i), state.linked[i].sector.x);
    general(Numbered("LinkedSectorY", i), state.linked[i].sector.y);
  }
}

template <class Fields>
void VisitRoutes(auto& text, auto& state) {
  const Fields map(text, "map");
  // The targets below are visited whether or not their route is active, so they are stored even
  // while this flag or PlanetRouteActive is off.
  map("SpaceRouteActive", state.SpaceRouteActive);
  map("SectorRouteX", state.SectorRouteX);
  map("SectorRouteY", state.SectorRouteY);
  map("RouteX", state.RouteX);
  map("RouteY", state.RouteY);
  map("WormHoleRoute", state.WormHoleRoute);
  map("SatelliteRoute", state.SatelliteRoute);
  map("SolarSystemRoute", state.SolarSystemRoute);
  map("PlanetRoute", state.PlanetRoute);
  map("MoonRoute", state.MoonRoute);
  map("PlanetRouteActive", state.PlanetRouteActive);
  map("PlanetRouteX", state.PlanetRouteX);
  map("PlanetRouteY", state.PlanetRouteY);
}

template <class Fields>
void VisitLanding(auto& text, auto& state) {
  const Fields general(text, "main");
  const Fields map(text, "map");
  map("Planet", state.Planet);
  map("PlanetSize", state.PlanetSize, kPlanetSizes);
  map("ShipPlanetSeed", state.ShipPlanetSeed);
  map("PlanetCoordenates", state.PlanetCoordenates);
  map("PlanetSatelliteState", state.PlanetSatelliteState);
  map("PlanetRotation", state.PlanetRotation);
  map("PlanetMeteorites", state.PlanetMeteorites, kMeteoriteDensities);
  map("PlanetLightAlpha", state.PlanetLightAlpha);
  map("PlanetLightAlphaEclipse", state.PlanetLightAlphaEclipse);
  map("PlanetLightColour", state.PlanetLightColour);
  map("PlanetLightColourEclipse", state.PlanetLightColourEclipse);
  map("PlayerPlanetX", state.PlayerPlanetX);
  map("PlayerPlanetY", state.PlayerPlanetY);
  // Stored under "main", although the rest of the landing is under "map". Moved there, it would no
  // longer be found in existing saves.
  general("EmpireIsOnPlanet", state.EmpireIsOnPlanet);
}

template <class Fields>
void VisitPursuers(auto& text, auto& state) {
  const Fields map(text, "map");
  map(kArmyCheckLastSeenKey, state.ArmyCheckLastSeen);
  map(kArmyXKey, state.ArmyX);
  map(kArmyYKey, state.ArmyY);
  map(kArmyLastSeenXKey, state.ArmyLastSeenX);
  map(kArmyLastSeenYKey, state.ArmyLastSeenY);
  map("ArmyOnPlanet", state.ArmyOnPlanet);
  map("ArmyBombardment", state.ArmyBombardment);
  map.Presence("SolargonOnPlanet", state.SolargonOnPlanet);
  map("SolargonLanding", state.SolargonLanding);
  map("SolargonTakingOff", state.SolargonTakingOff);
}

// Written by SaveAbilities, not by SaveGame.
template <class Fields>
void VisitSkills(auto& text, auto& state) {
  const Fields abilities(text, "abilities");
  abilities("PointsLeft", state.PointsLeft);
  for (int i = 0; i < kAbilities; ++i) {
    abilities(Numbered(kAbilityCountKey, i), state.abilities[i].AbilityCount, kSmallCount);
    abilities(Numbered("AbilityDiscovered", i), state.abilities[i].AbilityDiscovered);
    abilities(Numbered("AbilityNew", i), state.abilities[i].AbilityNew);
  }
  // Two counts are at work: the loop runs over the cases, while the limit is the number of
  // abilities, because a case holds the index of an ability. Ability 5 in the first case is stored
  // as 5 under "AbilityCaseIndex0", and an empty case as -1.
  for (int i = 0; i < kAbilityCases; ++i) {
    abilities.Index(Numbered("AbilityCaseIndex", i), state.AbilityCaseIndex[i], kAbilities, kEmptyIndex);
  }
}

// Takes the table of relations itself, not the whole game state.
template <class Fields>
void VisitAlliances(auto& text, auto& alliance) {
  const Fields factions(text, "factions");
  // Visits each pair once, a faction with itself included: three factions give the six keys 00,
  // 10, 11, 20, 21 and 22. Entries whose first index is the smaller are neither stored nor filled,
  // so code that looks up a relation has to put the larger faction first.
  for (Faction larger = 0; larger < kFactions; ++larger) {
    for (Faction smaller = 0; smaller <= larger; ++smaller)
      factions.Choice(AllianceKey(larger, smaller), alliance[larger][smaller], Relation::Hostile,
                      Relation::Allied);
  }
}

}  // namespace kelvoran
