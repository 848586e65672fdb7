#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ability_ids.h"
#include "core/change_lists.h"
#include "core/factions.h"
#include "core/kinds.h"
#include "core/places.h"
#include "engine/geometry.h"
#include "engine/graphics/color.h"
#include "engine/input/input.h"

// One running game. InitGame fills it from a slot's two texts and SaveGame writes it back; the values given
// here are those of a new game, less what InitGame works out (the first sector, the three kinds known from
// the start, the keys and the alliances). A field's name is its key in the save text.
namespace kelvoran {

enum class PlayMode { Darkness, Assault, Exploration, Training };
enum class Level { Space, Planet };
enum class WeaponSet { Big, Small };
// Where the last save was made, for whoever reads a save text: a home screen or a level.
enum class SavedRoom { Skills, Map, Armory, Research, Space, Planet, Admin };

// Chosen on the title screen, and so the only part of the state that InitGame does not reset first.
struct Mission {
  PlayMode GameMode = PlayMode::Darkness;
  bool Permadeath = true;
  std::string SaveName;
};

struct Story {
  double Version = 1;
  double SEED = 0;
  // The game clock, in frames; -1 until the first level of a new game.
  double Time = -1;
  // The clock at the last secure save.
  double PrevTime = -1;
  bool FirstSave = true;
  bool GAMEOVER = false;
  bool UnfadingDead = false;
  bool EmpireDestroyed = false;
  SavedRoom LastSavedRoom = SavedRoom::Space;
};

// What the player has been told already.
struct Hints {
  // The tutorial's step.
  int Quest = 0;
  bool PointUlvarin = true;
  bool NewMissionInfo = true;
  bool ScrapChecked = false;
  bool EssenceChecked = false;
  bool CheckSkills = false;
  bool ResearchChecked = false;
};

struct Wealth {
  double Crystal = 400;
  double RefinedScrap = 0;
  double AllTimeCrystal = 0;
  double AllTimeScrap = 0;
  double AllTimeEssence = 0;
  double Score = 0;
  // By ScoreKind.
  std::array<double, 10> ScoreCount{};
};

struct Crew {
  // Life as a share of the maximum.
  double PlanetHp = 1;
  double SpaceHp = 1;
  WeaponSet CharEquipedWeapon = WeaponSet::Small;
  WeaponSet ShipEquipedWeapon = WeaponSet::Small;
  int ChroniansInShip = 0;
  int TimesDead = 0;
  double RespawnCost = 100;
  // A respawn is waiting for the home dimension, and it is free because it began in a wormhole.
  bool Respawn = false;
  bool WormHoleRespawn = false;
};

struct AbilityProgress {
  int AbilityCount = 0;
  bool AbilityDiscovered = false;
  bool AbilityNew = false;
  // The cool-down left when the last level ended, or -1.
  double AbilityCln = -1;
};

struct Skills {
  // Essence points earned, and not yet spent.
  double PlayerPower = 0;
  double PointsLeft = 0;
  std::array<AbilityProgress, kAbilities> abilities{};
  // The hotbar.
  std::array<std::optional<AbilityId>, kAbilityCases> AbilityCaseIndex{};

  AbilityProgress& Ability(AbilityId id) { return abilities.at(static_cast<std::size_t>(id)); }
  const AbilityProgress& Ability(AbilityId id) const { return abilities.at(static_cast<std::size_t>(id)); }
  // Its level; 0 until it is learned.
  int AbilityCount(AbilityId id) const { return Ability(id).AbilityCount; }
};

// What is known of one kind of creature or machine.
struct ResearchProgress {
  // Stored as Protoplasm or Scrap.
  double parts = 0;
  // BioResearchLvl or TechResearchLvl.
  int level = 0;
  // BioResearchUnchecked or TechResearchUnchecked: there is news to read.
  bool unchecked = false;
};

enum class ItemType;

// A relic as it was picked up. Home rolls a fresh one for each, so only their number is saved.
struct FoundAddon {
  ItemType FoundAddonType;
  double FoundAddonLevel;
};

struct Research {
  std::array<ResearchProgress, kBioKinds> bio{};
  std::array<ResearchProgress, kTechKinds> tech{};
  double UnprocessedProtoplasm = 0;
  double UnprocessedScrap = 0;
  // Relics picked up and not yet brought home.
  int FoundAddonSize = 0;
  std::vector<FoundAddon> foundAddons;
  double PlayerTech = 0;
  int ResearchUncheckedTotal = 0;

  void NoteFoundAddon(ItemType type, double level) {
    foundAddons.push_back({type, level});
    ++FoundAddonSize;
  }

  ResearchProgress& ResearchOf(ResearchKind kind) {
    return kind.type == ResearchType::Bio ? bio.at(kind.index) : tech.at(kind.index);
  }
  const ResearchProgress& ResearchOf(ResearchKind kind) const {
    return kind.type == ResearchType::Bio ? bio.at(kind.index) : tech.at(kind.index);
  }
};

inline constexpr int kDesigns = 39;

// Crafting designs, and the counts of unseen ones behind the workshop's "!" marks.
struct Discoveries {
  Discoveries() { DiscoveredItemNew.fill(true); }

  std::array<bool, kDesigns> DiscoveredItem{};
  // Set until the design has been looked at.
  std::array<bool, kDesigns> DiscoveredItemNew{};
  std::array<int, 3> DiscoveredType{};
  std::array<int, 7> DiscoveredCase{};
  int NewItems = 0;
  int NewParts = 0;
};

inline constexpr int kInventoryCapacity = 100;
inline constexpr int kEquipmentSlots = 9;

// The index of the inventory. The records themselves are in the items text: see actors/items/.
struct Belongings {
  // One past the highest index in use, and the number in use.
  int InventorySize = 0;
  int InventoryRealSize = 0;
  std::array<std::optional<int>, kEquipmentSlots> EquipedItem{};
  // The relic attached to each item.
  std::array<std::optional<int>, kInventoryCapacity + 1> ItemAddon{};
  int NewRangedAddons = 0;
  int NewMeleAddons = 0;
  int NewSuitAddons = 0;
  int NewHullAddons = 0;
};

struct LinkedWormhole {
  Sector sector;
  engine::Vec2 position;
};

// Where the player is, and how the next level is to be entered.
struct Whereabouts {
  Level PlayerRoom = Level::Space;
  double PlayerX = 40000;
  double PlayerY = 40000;
  // The level chooses the spot, instead of beaming the player in at PlayerX, PlayerY.
  bool PositionPlayer = true;
  bool TakeOffToSpace = true;
  int SectorX = 0;
  int SectorY = 0;
  int PrevSectorX = 0;
  int PrevSectorY = 0;
  // The sector that the maps are looking at.
  int SectorTempX = 0;
  int SectorTempY = 0;
  int FirstSectorX = 0;
  int FirstSectorY = 0;
  bool WarpJump = false;
  double WarpJumpDir = 0;
  double WarpJumpDist = 0;
  // The body that the ship sits on.
  std::optional<int> ShipSolarSystem;
  std::optional<int> ShipPlanet;
  std::optional<int> ShipMoon;
  bool ShipWormHole = false;
  // The moment on the game clock at which this sector's sun goes dark.
  double SunTimeToEclipse = 0;

  Sector CurrentSector() const { return {SectorX, SectorY}; }
};

// The most sectors that a game charts, and wormholes that it links: one a minute for a week of play, which no
// game comes near. The loader takes no more, so the game adds no more.
inline constexpr int kLongestCharts = 10000;

struct Charts {
  std::vector<PlaceKey> SectorDiscovered{"0,0"};
  int NewSolarSystemsDiscovered = 0;
  // Never empty: the first sector's wormhole is always linked.
  std::vector<LinkedWormhole> linked{LinkedWormhole{}};
  // The wormhole last used: its sector, and its place there.
  int WormHoleX = 0;
  int WormHoleY = 0;
  double WormHolePosX = 20000;
  double WormHolePosY = 20000;
};

// A route index that names nothing. It differs from kNoIndex, which a body may hold as one of its own.
inline constexpr int kNoRoute = -1;

struct Routes {
  bool SpaceRouteActive = false;
  int SectorRouteX = 0;
  int SectorRouteY = 0;
  double RouteX = 0;
  double RouteY = 0;
  // What the route leads to: the wormhole, a system's satellite, or a body by its indices.
  bool WormHoleRoute = false;
  int SatelliteRoute = kNoRoute;
  int SolarSystemRoute = 1;
  int PlanetRoute = 1;
  int MoonRoute = 0;

  bool PlanetRouteActive = false;
  double PlanetRouteX = 50000;
  double PlanetRouteY = 50000;
};

// The planet last landed on, as the ship found it at touch-down.
struct Landing {
  Biome Planet = Biome::Jungle;
  // Squares from the centre to an edge.
  int PlanetSize = 3;
  double ShipPlanetSeed = 0;
  PlaceKey PlanetCoordenates;
  SignalState PlanetSatelliteState = SignalState::Ok;
  // Degrees a frame, either way round.
  double PlanetRotation = 1;
  double PlanetMeteorites = 0;
  double PlanetLightAlpha = 0;
  double PlanetLightAlphaEclipse = 0;
  engine::Color PlanetLightColour{0, 0, 0};
  engine::Color PlanetLightColourEclipse{0, 0, 0};
  double PlayerPlanetX = 0;
  double PlayerPlanetY = 0;
  double LandedShipImageAngle = 0;
  bool EmpireIsOnPlanet = false;
};

// Those who follow the player from level to level.
struct Pursuers {
  bool ArmyCheckLastSeen = false;
  double ArmyX = 0;
  double ArmyY = 0;
  double ArmyLastSeenX = 0;
  double ArmyLastSeenY = 0;
  bool ArmyOnPlanet = false;
  bool ArmyBombardment = false;
  // Stored as "visible" or "none".
  bool SolargonOnPlanet = false;
  bool SolargonLanding = false;
  // Frames until it follows a take-off, or -1.
  double SolargonTakingOff = -1;
};

// Either key of a pair will do.
using KeyPair = std::array<engine::Key, 2>;

struct KeyBindings {
  KeyPair up{};
  KeyPair down{};
  KeyPair left{};
  KeyPair right{};
  std::array<KeyPair, kAbilityCases> AbilityKey{};
  KeyPair ChangeWeaponKey{};
  KeyPair OptionsKey{};
};

struct GameState : Mission,
                   Story,
                   Hints,
                   Wealth,
                   Crew,
                   Skills,
                   Research,
                   Discoveries,
                   Belongings,
                   Whereabouts,
                   Charts,
                   Routes,
                   Landing,
                   Pursuers {
  KeyBindings keys;
  AllianceTable Alliance{};
  ChangeLists changes;
};

}  // namespace kelvoran
