/*
 * Builds a whole game state out of the two texts of a save. LoadGameState starts from a new state
 * and the mission, then reads each group of fields over its defaults. The order matters: the
 * inventory size bounds the equipment, the mission and the seed decide the first sector, and lists
 * get their lengths before their entries. Some steps also write back into the texts, such as a new
 * seed or an emptied equipment slot.
 */
#include "core/saves/load_game.h"

#include <algorithm>

#include "core/game.h"
#include "core/saves/saved_fields.h"
#include "core/seeds.h"

namespace kelvoran {
namespace {

// An Assault mission begins this many sectors from the centre.
constexpr double kAssaultDistance = 100;
constexpr double kTechPerLevel = 0.25;

int ReadInventorySize(const IniDocument& text, std::string_view key) {
  // Clamped while still a double, because converting one that no int can hold is undefined.
  return static_cast<int>(std::clamp<double>(text.ReadNumber("items", key), 0, kInventoryCapacity));
}

void LoadBelongings(IniDocument& text, Belongings& belongings) {
  belongings.InventorySize = ReadInventorySize(text, kInventorySizeKey);
  belongings.InventoryRealSize = ReadInventorySize(text, kInventoryRealSizeKey);

  const FieldReader items(text, "items");
  items(kNewRangedAddonsKey, belongings.NewRangedAddons);
  items(kNewMeleAddonsKey, belongings.NewMeleAddons);
  items(kNewSuitAddonsKey, belongings.NewSuitAddons);
  items(kNewHullAddonsKey, belongings.NewHullAddons);

  const FieldReader equipment(text, "EquipedItem");
  for (int slot = 0; slot < kEquipmentSlots; ++slot) {
    const std::string key = std::to_string(slot);
    equipment.Index(key, belongings.EquipedItem[slot], belongings.InventorySize, kEmptyIndex);
    // With an inventory of 20, a stored 25 leaves the slot empty, and the text is set to match. A
    // missing key stays missing.
    if (!belongings.EquipedItem[slot] && text.HasKey("EquipedItem", key))
      text.WriteNumber("EquipedItem", key, kEmptyIndex);
  }

  const FieldReader links(text, "ItemAddon");
  for (int item = 0; item < std::ssize(belongings.ItemAddon); ++item) {
    links.Index(std::to_string(item), belongings.ItemAddon[item], belongings.InventorySize, kEmptyIndex);
  }
}

void LoadDiscoveries(IniDocument& text, Discoveries& discoveries) {
  const FieldReader items(text, "items");
  const auto series = [&](std::string_view key, auto& values) {
    for (int i = 0; i < std::ssize(values); ++i) items(Numbered(key, i), values[i]);
  };
  items("NewItems", discoveries.NewItems);
  items("NewParts", discoveries.NewParts);
  series(kDiscoveredItemKey, discoveries.DiscoveredItem);
  series(kDiscoveredItemNewKey, discoveries.DiscoveredItemNew);
  series(kDiscoveredTypeKey, discoveries.DiscoveredType);
  series(kDiscoveredCaseKey, discoveries.DiscoveredCase);
}

double LoadSeed(IniDocument& text) {
  double seed = 0;
  FieldReader(text, "main")(kSeedKey, seed);
  SeedFromClock();
  // Zero means that there is no seed, so a draw of exactly zero is repeated. The new seed goes
  // into the text, so that a later load of that text finds the same one.
  while (seed == 0) {
    SeedFromClock();
    seed = TheRandom().Real(kSeedLimit);
    text.WriteNumber("main", kSeedKey, seed);
  }
  return seed;
}

// Adds to the totals in the state, so it needs a fresh one: a second call would count the marks
// and levels twice.
void LoadResearch(IniDocument& text, GameState& state) {
  VisitResearch<FieldReader>(text, state);
  const FieldReader research(text, "research");
  research(Numbered(kTechResearchLvlKey, kOwnTech), state.tech[kOwnTech].level, kSmallCount);
  research(Numbered(kTechResearchUncheckedKey, kOwnTech), state.tech[kOwnTech].unchecked);

  // The totals use levels and marks as read, before some kinds are set to level 1 below.
  // Technologies at levels 2 and 1 add 0.75.
  for (const ResearchProgress& kind : state.bio) state.ResearchUncheckedTotal += kind.unchecked;
  for (const ResearchProgress& kind : state.tech) {
    state.ResearchUncheckedTotal += kind.unchecked;
    state.PlayerTech += kTechPerLevel * kind.level;
  }

  const auto knowFromTheStart = [&](ResearchProgress& kind, const std::string& markKey) {
    // The level is 1 whatever the text says. The mark starts as unchecked, and only a stored 0
    // clears it.
    kind.level = 1;
    kind.unchecked = true;
    research(markKey, kind.unchecked);
  };
  knowFromTheStart(state.bio[kOwnBio], Numbered(kBioResearchUncheckedKey, kOwnBio));
  for (const int kind : {kDroidTech, kOwnTech})
    knowFromTheStart(state.tech[kind], Numbered(kTechResearchUncheckedKey, kind));
}

Sector FirstSector(const GameState& state) {
  if (state.GameMode != PlayMode::Assault) return {};
  // The world's own seed gives the same direction at each load, so the mission keeps its first
  // sector. SEED must be set by now.
  TheRandom().Seed(state.SEED);
  const Vec2 point = Polar(kAssaultDistance, TheRandom().Real(360));
  return {RoundToInt(point.x), RoundToInt(point.y)};
}

}  // namespace

// A list's length is cut to the longest that the game keeps, and above a thousand counts only if its last
// entry is there too, so that a wild number can neither take all the memory nor swell every later save past
// what a save holds.
int ReadLength(const IniDocument& text, std::string_view section, std::string_view key,
               std::string_view entryKey) {
  constexpr int kAlwaysBelieved = 1000;
  // At least 1, so that callers may use the first entry: a stored 0 or -3 becomes 1. A length of
  // 5000, if the cap allows it, needs entry 4999, or else counts as 1.
  const int length = std::clamp(text.ReadWhole(section, key, 1), 1, kLongestCharts);
  return length <= kAlwaysBelieved || text.HasKey(section, Numbered(entryKey, length - 1)) ? length : 1;
}

namespace {

void LoadPlaces(IniDocument& text, GameState& state) {
  const Sector first = FirstSector(state);
  // Defaults for what the text doesn't say. They must come before the read below, or they would
  // wipe out its results.
  state.FirstSectorX = state.SectorX = state.PrevSectorX = state.WormHoleX = first.x;
  state.FirstSectorY = state.SectorY = state.PrevSectorY = state.WormHoleY = first.y;
  VisitWhereabouts<FieldReader>(text, state);

  state.linked.resize(ReadLength(text, "main", kLinkedTotalKey, kLinkedXKey));
  // This entry exists even without a stored list, as ReadLength gives at least 1. The charts are
  // read afterwards, so a stored sector can replace it.
  state.linked.front().sector = first;
  state.SectorDiscovered.resize(ReadLength(text, "map", kSectorDiscoveredSizeKey, kSectorDiscoveredKey),
                                SectorKey({}));
  VisitCharts<FieldReader>(text, state);

  // Follows the read of the whereabouts, so that a route that isn't stored begins at the ship's
  // sector.
  state.SectorTempX = state.SectorRouteX = state.SectorX;
  state.SectorTempY = state.SectorRouteY = state.SectorY;
  VisitRoutes<FieldReader>(text, state);
  VisitLanding<FieldReader>(text, state);

  const FieldReader map(text, "map");
  // Read after the assignments above, which would otherwise overwrite the stored sector.
  map("SectorTempX", state.SectorTempX);
  map("SectorTempY", state.SectorTempY);
  map("LandedShipImageAngle", state.LandedShipImageAngle);
}

AllianceTable LoadAlliances(IniDocument& text) {
  AllianceTable alliance = DefaultAlliances();
  VisitAlliances<FieldReader>(text, alliance);
  return alliance;
}

KeyPair ReadKeys(IniDocument& text, const std::string& firstName, const std::string& secondName,
                 KeyPair keys) {
  const FieldReader general(text, "main");
  // Each key is checked by itself, so one bad code falls back to its own default and leaves the
  // other alone.
  general.Choice(firstName, keys[0], Key{0}, Key{engine::kKeyCodes - 1});
  general.Choice(secondName, keys[1], Key{0}, Key{engine::kKeyCodes - 1});
  return keys;
}

}  // namespace

GameState LoadGameState(SaveTexts& texts, const Mission& mission) {
  GameState state;
  // Copies just the mission part. Its mode must be there before LoadPlaces picks the first sector.
  static_cast<Mission&>(state) = mission;
  LoadBelongings(texts.items, state);

  IniDocument& text = texts.save;
  VisitStory<FieldReader>(text, state);
  state.PrevTime = state.Time;
  state.SEED = LoadSeed(text);
  VisitWealth<FieldReader>(text, state);
  VisitCrew<FieldReader>(text, state);
  VisitSkills<FieldReader>(text, state);
  FieldReader(text, "abilities")(kPlayerPowerKey, state.PlayerPower);
  LoadResearch(text, state);
  LoadDiscoveries(text, state);
  LoadPlaces(text, state);
  VisitPursuers<FieldReader>(text, state);
  state.keys = LoadKeyBindings(text);
  state.Alliance = LoadAlliances(text);
  return state;
}

KeyBindings LoadKeyBindings(IniDocument& text) {
  using engine::CharacterKey;
  KeyBindings keys;
  keys.up = ReadKeys(text, "UpKey1", "UpKey2", {Key::Up, CharacterKey('W')});
  keys.down = ReadKeys(text, "DownKey1", "DownKey2", {Key::Down, CharacterKey('S')});
  keys.left = ReadKeys(text, "LeftKey1", "LeftKey2", {Key::Left, CharacterKey('A')});
  keys.right = ReadKeys(text, "RightKey1", "RightKey2", {Key::Right, CharacterKey('D')});
  for (int i = 0; i < kAbilityCases; ++i) {
    // As on the keyboard, 0 comes after 9.
    const int digit = (i + 1) % 10;
    // Case 0 has digit 1, so it gets '1' and the key one past Keypad0. This needs the keypad codes
    // to run in order.
    const KeyPair digitKeys{Key{'0' + digit}, Key{static_cast<int>(Key::Keypad0) + digit}};
    keys.AbilityKey[i] =
        ReadKeys(text, Numbered("AbilityKeySet1", i), Numbered("AbilityKeySet2", i), digitKeys);
  }
  // ChangeWeaponKey and OptionsKey aren't read from the text, so they are the same after each
  // load.
  keys.ChangeWeaponKey = {CharacterKey('Q'), Key::Space};
  // Not Enter, which toggles the full screen.
  keys.OptionsKey = {Key::Escape, Key::Backspace};
  return keys;
}

}  // namespace kelvoran
