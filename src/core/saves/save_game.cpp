#include "core/saves/save_game.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/change_lists.h"
#include "core/game.h"
#include "core/saves/load_game.h"
#include "core/saves/saved_fields.h"

namespace kelvoran {
namespace {

template <class Fields>
void WriteInventorySizes(auto& text, const Belongings& belongings) {
  const Fields items(text, "items");
  items(kInventorySizeKey, belongings.InventorySize);
  items(kInventoryRealSizeKey, belongings.InventoryRealSize);
}

// The kinds below the first wild ones are never read back, yet their parts are stored with the rest.
template <class Fields>
void WriteTamePartCounts(auto& text, const Research& research) {
  const Fields fields(text, "research");
  for (int i = 0; i < kFirstWildBio; ++i) fields(Numbered(kProtoplasmKey, i), research.bio[i].parts);
  for (int i = 0; i < kFirstWildTech; ++i) fields(Numbered(kScrapKey, i), research.tech[i].parts);
}

template <class Fields>
void WriteCharts(auto& text, const GameState& state) {
  Fields(text, "main")(kLinkedTotalKey, static_cast<double>(state.linked.size()));
  Fields(text, "map")(kSectorDiscoveredSizeKey, static_cast<double>(state.SectorDiscovered.size()));
  VisitCharts<Fields>(text, state);
}

// What SaveGame writes of the game state, besides the change lists.
template <class Fields>
void WriteGameState(auto& save, auto& items, const GameState& state) {
  WriteInventorySizes<Fields>(items, state);
  VisitStory<Fields>(save, state);
  VisitWealth<Fields>(save, state);
  VisitCrew<Fields>(save, state);
  VisitResearch<Fields>(save, state);
  WriteTamePartCounts<Fields>(save, state);
  VisitWhereabouts<Fields>(save, state);
  WriteCharts<Fields>(save, state);
  VisitRoutes<Fields>(save, state);
  VisitLanding<Fields>(save, state);
  VisitPursuers<Fields>(save, state);
}

template <class Value>
void WriteChanges(IniDocument& text, const std::string& key, const std::vector<Change<Value>>& changes) {
  const FieldWriter map(text, "map");
  for (const auto& [coordenates, value] : changes) map(key + coordenates, value);
}

void WriteMarks(IniDocument& text, const std::string& key, const std::vector<PlaceKey>& places) {
  for (const PlaceKey& place : places) text.WriteNumber("map", key + place, 1);
}

void WriteTally(IniDocument& text, const std::string& key, const SiteTally& tally) {
  if (tally.sites.empty()) return;
  WriteMarks(text, key, tally.sites);
  const std::string total = key + "Total" + tally.planet;
  text.WriteNumber("map", total, text.ReadNumber("map", total) + tally.total);
}

void WriteDeposits(IniDocument& text, const std::vector<Change<CrystalDepositChange>>& changes) {
  for (const auto& [coordenates, deposit] : changes) {
    text.WriteNumber("map", kCrystalDepositKey + coordenates, deposit.crystalDeposit);
    text.WriteText("map", kCrystalStringKey + coordenates, deposit.crystalString);
  }
}

void WriteConvoys(IniDocument& text, const std::vector<Change<ConvoyChange>>& changes) {
  for (const auto& [coordenates, convoy] : changes) {
    text.WriteText("map", kConvoyStateKey + coordenates, ToText(convoy.state));
    const bool isSighted = convoy.state == ConvoyState::Visible && convoy.time != 0;
    const std::pair<std::string, double> sighting[] = {
        {kConvoyXKey, convoy.position.x}, {kConvoyYKey, convoy.position.y}, {kConvoyTimeKey, convoy.time}};
    for (const auto& [key, number] : sighting) {
      if (isSighted) {
        text.WriteNumber("map", key + coordenates, number);
      } else {
        text.DeleteKey("map", key + coordenates);
      }
    }
  }
}

// Wider than any number the game writes, or any word it writes in place of a number.
constexpr std::size_t kWidestValue = 32;

// The lines that a save would add to a text: each key that it writes and the text lacks, as wide as the save
// can write it, and each section that it would begin. Without a text, every key counts as missing.
class MissingLines {
 public:
  explicit MissingLines(const IniDocument* text) : text_(text) {}

  // The key counts as at least `keyWidth` bytes wide.
  void Add(std::string_view section, std::string_view key, std::size_t width, std::size_t keyWidth = 0) {
    if (text_ != nullptr && text_->HasKey(section, key)) return;
    if ((text_ == nullptr || !text_->HasSection(section)) &&
        std::ranges::find(begun_, section) == begun_.end()) {
      begun_.emplace_back(section);
      size_ += IniDocument::SectionSize(section);
    }
    size_ +=
        IniDocument::LineSize(key, std::max(width, kWidestValue)) + keyWidth - std::min(keyWidth, key.size());
  }

  std::size_t Size() const { return size_; }

 private:
  const IniDocument* text_;
  std::vector<std::string> begun_;
  std::size_t size_ = 0;
};

// The fields of saved_fields.h for MissingLines: a text as wide as it is, anything else as wide as a number.
class LineCounter {
 public:
  LineCounter(MissingLines& lines, std::string_view section) : lines_(lines), section_(section) {}

  void operator()(std::string_view key, const std::string& text) const {
    lines_.Add(section_, key, IniDocument::TextWidth(text));
  }
  template <class Value>
  void operator()(std::string_view key, const Value& /*value*/, Bounds /*bounds*/ = {}) const {
    lines_.Add(section_, key, 0);
  }
  void Presence(std::string_view key, bool /*value*/) const { lines_.Add(section_, key, 0); }
  template <class Enum>
  void Choice(std::string_view key, Enum /*value*/, Enum /*first*/, Enum /*last*/) const {
    lines_.Add(section_, key, 0);
  }
  template <class Type>
  void Index(std::string_view key, std::optional<Type> /*value*/, int /*count*/, int /*none*/) const {
    lines_.Add(section_, key, 0);
  }

 private:
  MissingLines& lines_;
  std::string_view section_;
};

// What every arrival in the home dimension writes, besides the abilities: the research of every kind, those
// known from the start included, the essence earned, and the designs found.
void AddHomeWrites(MissingLines& lines, const GameState& state) {
  const auto series = [&](std::string_view section, std::string_view key, std::size_t length) {
    for (int i = 0; i < static_cast<int>(length); ++i) lines.Add(section, Numbered(key, i), 0);
  };
  for (const std::string_view key : {kProtoplasmKey, kBioResearchLvlKey, kBioResearchUncheckedKey})
    series("research", key, state.bio.size());
  for (const std::string_view key : {kScrapKey, kTechResearchLvlKey, kTechResearchUncheckedKey})
    series("research", key, state.tech.size());
  lines.Add("abilities", kPlayerPowerKey, 0);
  series("items", kDiscoveredItemKey, state.DiscoveredItem.size());
  series("items", kDiscoveredItemNewKey, state.DiscoveredItemNew.size());
  series("items", kDiscoveredTypeKey, state.DiscoveredType.size());
  series("items", kDiscoveredCaseKey, state.DiscoveredCase.size());
}

// What the room in which a game goes on adds to a save by itself, without a thing done: the spawn of its
// sector, and of its planet. A respawn may move the ship to another sector, so that one counts as the widest.
void AddRoomsOwn(MissingLines& lines, const IniDocument& save, const GameState& where) {
  // Two whole numbers, each with its sign, and a comma.
  constexpr std::size_t kWidestSector = 2 * (std::numeric_limits<int>::digits10 + 2) + 1;
  const bool placed = save.HasKey("map", "SectorX") && save.HasKey("map", "SectorY");
  // Without them, an Assault mission begins in a sector of its own, which the text does not name.
  const std::string sector = placed ? SectorKey(where.CurrentSector()) : std::string(kWidestSector, ' ');
  lines.Add("map", kSpaceSpawnKey + sector, 0, std::strlen(kSpaceSpawnKey) + kWidestSector);
  if (where.PlayerRoom == Level::Planet) lines.Add("map", kPlanetSpawnKey + where.PlanetCoordenates, 0);
}

// The lines that a save adds to texts that hold `save` and `items`, or to nothing where they are null.
std::size_t MissingSize(const SaveTexts& texts, const IniDocument* save, const IniDocument* items) {
  GameState widest;
  static_cast<Mission&>(widest) = TheState();
  VisitWhereabouts<FieldReader>(texts.save, widest);
  VisitLanding<FieldReader>(texts.save, widest);
  widest.linked.resize(ReadLength(texts.save, "main", kLinkedTotalKey, kLinkedXKey));
  widest.SectorDiscovered.resize(
      ReadLength(texts.save, "map", kSectorDiscoveredSizeKey, kSectorDiscoveredKey));
  MissingLines saveLines(save);
  MissingLines itemsLines(items);
  WriteGameState<LineCounter>(saveLines, itemsLines, widest);
  VisitSkills<LineCounter>(saveLines, widest);
  VisitAlliances<LineCounter>(saveLines, widest.Alliance);
  // What the loader and the scores may add: a world seed, and the mark of a game offered to the top ten.
  LineCounter(saveLines, "main")(kSeedKey, widest.SEED);
  LineCounter(saveLines, "score")(kRankedKey, 1);
  AddHomeWrites(saveLines, widest);
  AddRoomsOwn(saveLines, texts.save, widest);
  return saveLines.Size() + itemsLines.Size();
}

}  // namespace

void SaveGame(SavedRoom room) {
  TheState().LastSavedRoom = room;
  SaveTexts& texts = *TheGame().saves;
  WriteGameState<FieldWriter>(texts.save, texts.items, TheState());
  FlushChangeLists();
}

// Every key that the texts hold already may be written again, by a save, a change list or the loader's
// mending of a malformed number, and none of those writes anything wider than it read but a number. So the
// figure is the texts with every text at least as wide as a number, and the lines that a save adds to them.
std::size_t MostSavedSize(const SaveTexts& texts) {
  return texts.save.TextSize(kWidestValue) + texts.items.TextSize(kWidestValue) +
         MissingSize(texts, &texts.save, &texts.items);
}

bool FitsWhenSavedAgain(const SaveTexts& texts, const SlotTexts& written, std::size_t most) {
  // Never below the figure: every key may widen by a whole number, and every key that a save writes be new.
  const std::size_t bound = written.SaveString.size() + written.SaveStringItems.size() +
                            kWidestValue * (texts.save.KeyCount() + texts.items.KeyCount()) +
                            MissingSize(texts, nullptr, nullptr);
  return bound <= most || MostSavedSize(texts) <= most;
}

void FlushChangeLists() {
  const ChangeLists changes = std::exchange(TheState().changes, {});
  const SaveOpen save;
  if (!changes.WormHoleSave.empty()) save->WriteNumber("map", changes.WormHoleSave, 1);
  WriteChanges(*save, kSatelliteStateKey, changes.satellites);
  WriteMarks(*save, kSectorHackedKey, changes.hackedSectors);
  WriteChanges(*save, kFieldDensityKey, changes.asteroidFields);
  WriteChanges(*save, kMineFieldDensityKey, changes.mineFields);
  WriteChanges(*save, kPlanetMineFieldStateKey, changes.planetMineFields);
  WriteChanges(*save, kPlanetSignalKey, changes.planetSignals);
  WriteTally(*save, kPlanetDistressSignalKey, changes.rescuedPods);
  WriteDeposits(*save, changes.crystalDeposits);
  WriteChanges(*save, kSpaceSpawnKey, changes.spaceSpawns);
  WriteChanges(*save, kPlanetSpawnKey, changes.planetSpawns);
  WriteTally(*save, kPlanetChestOpenKey, changes.openedChests);
  WriteConvoys(*save, changes.convoys);
}

void SaveAbilities() { VisitSkills<FieldWriter>(*SaveOpen(), TheState()); }

void SaveAlliances() { VisitAlliances<FieldWriter>(*SaveOpen(), TheState().Alliance); }

void ActualizeSectorsDiscovered() {
  GameState& state = TheState();
  const PlaceKey here = SectorKey(state.CurrentSector());
  if (std::ssize(state.SectorDiscovered) >= kLongestCharts ||
      std::ranges::find(state.SectorDiscovered, here) != state.SectorDiscovered.end())
    return;
  state.SectorDiscovered.push_back(here);
  const SaveOpen save;
  const FieldWriter map(*save, "map");
  map(kSectorDiscoveredSizeKey, static_cast<double>(state.SectorDiscovered.size()));
  map(Numbered(kSectorDiscoveredKey, static_cast<int>(state.SectorDiscovered.size()) - 1), here);
}

void CoarseClock::UpdateTime() {
  constexpr int kStride = 120;
  if (++saveTimeCount <= kStride) return;
  saveTimeCount = 0;
  TheState().Time += kStride;
  SaveOpen()->WriteNumber("main", kTimeKey, TheState().Time);
}

}  // namespace kelvoran
