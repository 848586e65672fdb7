#include "core/saves/save_game.h"

#include <algorithm>
#include <string>

#include "core/change_lists.h"
#include "core/game.h"
#include "core/saves/load_game.h"
#include "core/saves/saved_fields.h"

namespace kelvoran {
namespace {

void WriteInventorySizes(IniDocument& text, const Belongings& belongings) {
  const FieldWriter items(text, "items");
  items(kInventorySizeKey, belongings.InventorySize);
  items(kInventoryRealSizeKey, belongings.InventoryRealSize);
}

// The kinds below the first wild ones are never read back, yet their parts are stored with the rest.
void WriteTamePartCounts(IniDocument& text, const Research& research) {
  const FieldWriter fields(text, "research");
  for (int i = 0; i < kFirstWildBio; ++i) fields(Numbered(kProtoplasmKey, i), research.bio[i].parts);
  for (int i = 0; i < kFirstWildTech; ++i) fields(Numbered(kScrapKey, i), research.tech[i].parts);
}

void WriteCharts(IniDocument& text, const GameState& state) {
  text.WriteNumber("main", kLinkedTotalKey, static_cast<double>(state.linked.size()));
  text.WriteNumber("map", kSectorDiscoveredSizeKey, static_cast<double>(state.SectorDiscovered.size()));
  VisitCharts<FieldWriter>(text, state);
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

void WriteGameState(SaveTexts& texts, const GameState& state) {
  WriteInventorySizes(texts.items, state);
  IniDocument& save = texts.save;
  VisitStory<FieldWriter>(save, state);
  VisitWealth<FieldWriter>(save, state);
  VisitCrew<FieldWriter>(save, state);
  VisitResearch<FieldWriter>(save, state);
  WriteTamePartCounts(save, state);
  VisitWhereabouts<FieldWriter>(save, state);
  WriteCharts(save, state);
  VisitRoutes<FieldWriter>(save, state);
  VisitLanding<FieldWriter>(save, state);
  VisitPursuers<FieldWriter>(save, state);
}

// Wider than any number the game writes, or any word it writes in place of a number.
constexpr std::size_t kWidestValue = 32;

// The text as it stands, with each of the keys that a save writes widened to the most that it can take.
std::size_t Widened(const IniDocument& text, const IniDocument& written) {
  std::size_t size = text.ToText().size();
  written.VisitKeys([&](std::string_view section, std::string_view key, std::string_view value) {
    if (!text.HasSection(section)) size += IniDocument::SectionSize(section);
    const std::size_t widest =
        IniDocument::LineSize(key, std::string(std::max(value.size(), kWidestValue), 'x'));
    const std::size_t now =
        text.HasKey(section, key) ? IniDocument::LineSize(key, text.ReadText(section, key)) : 0;
    if (widest > now) size += widest - now;
  });
  return size;
}

}  // namespace

void SaveGame(SavedRoom room) {
  TheState().LastSavedRoom = room;
  WriteGameState(*TheGame().saves, TheState());
  FlushChangeLists();
}

std::size_t MostSavedSize(const SaveTexts& texts) {
  GameState widest;
  static_cast<Mission&>(widest) = TheState();
  widest.linked.resize(ReadLength(texts.save, "main", kLinkedTotalKey, kLinkedXKey));
  widest.SectorDiscovered.resize(
      ReadLength(texts.save, "map", kSectorDiscoveredSizeKey, kSectorDiscoveredKey));
  SaveTexts written;
  WriteGameState(written, widest);
  // The loader's own writes: a world seed, and the equipment that lies outside the inventory.
  written.save.WriteNumber("main", kSeedKey, 1);
  for (int slot = 0; slot < kEquipmentSlots; ++slot)
    written.items.WriteNumber("EquipedItem", std::to_string(slot), -1);
  return Widened(texts.save, written.save) + Widened(texts.items, written.items);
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

void SaveAlliances() {
  const SaveOpen save;
  for (Faction larger = 0; larger < kFactions; ++larger) {
    for (Faction smaller = 0; smaller <= larger; ++smaller) {
      const Relation relation = GetAlliance(TheState().Alliance, larger, smaller);
      save->WriteNumber("factions", AllianceKey(larger, smaller), static_cast<int>(relation));
    }
  }
}

void ActualizeSectorsDiscovered() {
  GameState& state = TheState();
  const PlaceKey here = SectorKey(state.CurrentSector());
  if (std::ranges::find(state.SectorDiscovered, here) != state.SectorDiscovered.end()) return;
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
