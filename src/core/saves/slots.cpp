// A save touches two files that must agree. So the slot is first written under a pending name; then the
// settings file takes the new copies, which is the moment at which the save counts; and then the pending file
// is renamed into place. Whoever next touches the slot settles a pending file that was left behind.

#include "core/saves/slots.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/saves/save_game.h"
#include "core/saves/save_keys.h"
#include "core/saves/secure_store.h"
#include "engine/storage/map_file.h"

namespace kelvoran {
namespace {

using engine::FileSystem;

// The copies of each slot's score and clock in the settings file, section "saves", numbered by slot.
constexpr std::string_view kSlotScoreKey = "Score";
constexpr std::string_view kSlotTimeKey = "Time";

// Set in a settings file once it has a copy for every slot. A file that was lost and begun afresh lacks it.
constexpr std::string_view kCompleteKey = "Complete";
// Slots are filled in order, so a search for their files ends after this many absent ones.
constexpr int kLongestGap = 16;

// The map files hold what the game writes: a slot's two texts in Base64, and in the settings file two copies
// a slot beside a few hundred other keys.
static_assert((kLargestSlotTexts + 2) / 3 * 4 + 1024 < engine::kMostMapBytes);
static_assert(2 * kMaxSlots + 1024 < engine::kMostMapEntries);

// What the cross-check compares. These values are an empty slot's.
struct Copies {
  double score = 0;
  double time = -1;

  bool HoldAGame() const { return time != Copies().time; }
  bool operator==(const Copies&) const = default;
};

FileSystem& Files() { return TheGame().services.files; }

std::string PendingFileName(int slot) { return SlotFileName(slot) + ".pending"; }

SlotTexts ReadTexts(const StoreFile& file) {
  return {file.vruk_sini_read_string("main", "main"), file.vruk_sini_read_string("items", "items")};
}

void WriteTexts(StoreFile& file, const SlotTexts& texts) {
  file.vruk_sini_write_string("main", "main", texts.SaveString);
  file.vruk_sini_write_string("items", "items", texts.SaveStringItems);
}

Copies CopiesOf(const IniDocument& save) {
  return {save.ReadNumber("score", kScoreKey, Copies().score),
          save.ReadNumber("main", kTimeKey, Copies().time)};
}

Copies CopiesOf(const SlotTexts& texts) { return CopiesOf(IniDocument::Parse(texts.SaveString)); }

// A slot file holds a game, whose two texts both decode and whose save text has its clock, or nothing at all,
// as a new or a deleted slot does. Anything else is no game of ours, and is set aside before it can be taken
// for an empty slot and written over.
bool IsASlotFile(const StoreFile& file) {
  if (file.HoldsOnlyEmptyTexts()) return true;
  const std::optional<std::string> save = file.ReadDecoded("main", "main");
  const std::optional<std::string> items = file.ReadDecoded("items", "items");
  if (!save || !items || save->size() + items->size() > kLargestSlotTexts) return false;
  return !std::isnan(IniDocument::Parse(*save).ReadNumber("main", kTimeKey, std::nan("")));
}

// A slot that the title or the loader reads must also be one that the game can save again at once. Only
// they weigh it: a save opens the file several times, and what it writes it has weighed already.
bool IsALoadableSlotFile(const StoreFile& file) {
  if (!IsASlotFile(file)) return false;
  if (file.HoldsOnlyEmptyTexts()) return true;
  SaveTexts texts;
  texts.Load(ReadTexts(file));
  return MostSavedSize(texts) <= kLargestSlotTexts;
}

StoreFile OpenSlotFile(int slot) { return {Files(), SlotFileName(slot), IsASlotFile}; }

Copies ReadCopies(const StoreFile& settings, int slot) {
  return {settings.vruk_sini_read_real("saves", Numbered(kSlotScoreKey, slot), Copies().score),
          settings.vruk_sini_read_real("saves", Numbered(kSlotTimeKey, slot), Copies().time)};
}

void WriteCopies(StoreFile& settings, int slot, const Copies& copies) {
  settings.vruk_sini_write_real("saves", Numbered(kSlotScoreKey, slot), copies.score);
  settings.vruk_sini_write_real("saves", Numbered(kSlotTimeKey, slot), copies.time);
}

bool AreCopiesLost(const StoreFile& settings, int slot) {
  return !settings.vruk_sini_key_exists("saves", kCompleteKey) &&
         !settings.vruk_sini_key_exists("saves", Numbered(kSlotTimeKey, slot));
}

bool MovePendingIntoPlace(int slot) {
  // Opening the old file sets it aside if it is damaged, so that the renaming does not destroy it.
  auto old = OpenSlotFile(slot);
  const bool replaceable = old.IsOpen();
  old.Discard();
  return replaceable && Files().Rename(PendingFileName(slot), SlotFileName(slot)) && Files().FlushFolder();
}

// The settings may have taken the copies of a save that is now lost. The one before it then stands again.
bool RestoreCopies(int slot) {
  auto file = OpenSlotFile(slot);
  const bool readable = file.IsOpen();
  const Copies copies = CopiesOf(ReadTexts(file));
  file.Discard();
  if (!readable) return false;

  auto settings = vruk_sini_open(kSettingsFile);
  WriteCopies(settings, slot, copies);
  return settings.vruk_sini_close();
}

// False if a pending file may still be there.
bool SettlePending(int slot) {
  const FileSystem::Status status = Files().Probe(PendingFileName(slot));
  if (status == FileSystem::Status::Missing) return true;
  if (status == FileSystem::Status::Failed) return false;

  using Status = engine::LoadedMap::Status;
  const Status loaded = engine::LoadMapFile(Files(), PendingFileName(slot)).status;
  if (loaded == Status::Unreadable) return false;
  if (loaded == Status::Invalid)
    return RestoreCopies(slot) && engine::SetFileAside(Files(), PendingFileName(slot));

  auto pending = vruk_sini_open(PendingFileName(slot));
  const auto settings = vruk_sini_open(kSettingsFile);
  const bool readable = pending.IsOpen() && settings.IsOpen();
  const Copies copies = CopiesOf(ReadTexts(pending));
  pending.Discard();
  if (!readable) return false;
  if (copies.HoldAGame() && copies == ReadCopies(settings, slot)) return MovePendingIntoPlace(slot);
  return Files().Remove(PendingFileName(slot)) ||
         Files().Probe(PendingFileName(slot)) == FileSystem::Status::Missing;
}

// A new game sets aside whatever the slot's file holds, for the list calls a slot empty whose clock never
// ran, however much else is in it.
bool SetAsideUnlessEmpty(int slot) {
  auto file = OpenSlotFile(slot);
  const bool empty = file.HoldsOnlyEmptyTexts();
  file.Discard();
  return empty || engine::SetFileAside(Files(), SlotFileName(slot));
}

bool WritePending(int slot, const SlotTexts& texts) {
  auto file = OpenSlotFile(slot);
  WriteTexts(file, texts);
  return file.CloseAs(PendingFileName(slot));
}

bool WriteTotals(const Settings& settings, const Copies& copies) {
  auto file = vruk_sini_open(kSettingsFile);
  file.vruk_sini_write_real("main", kTotalTimeKey, settings.TotalTime);
  file.vruk_sini_write_real("main", kSaveIndexKey, settings.SaveIndex);
  file.vruk_sini_write_real("main", "SavesUsed", settings.SavesUsed);
  WriteCopies(file, settings.SaveIndex, copies);
  return file.vruk_sini_close();
}

std::optional<int> ReadSavesUsed(const StoreFile& settings) {
  const double stored = settings.vruk_sini_read_real("main", "SavesUsed", Settings().SavesUsed);
  if (stored < 0 || stored > kMaxSlots || stored != Round(stored)) return std::nullopt;
  return static_cast<int>(stored);
}

// What the slot files say of themselves.
struct Survey {
  std::vector<std::pair<int, Copies>> games;
  // One past the last slot that holds a game, or might.
  int slots = 0;
  bool complete = true;
};

Survey SurveySlotFiles() {
  Survey survey;
  for (int slot = 0, gap = 0; slot < kMaxSlots && gap < kLongestGap; ++slot) {
    const FileSystem::Status status = Files().Probe(SlotFileName(slot));
    gap = status == FileSystem::Status::Missing || status == FileSystem::Status::Failed ? gap + 1 : 0;
    if (status == FileSystem::Status::Missing) continue;

    const std::optional<SlotTexts> texts = ReadSlot(slot);
    const Copies copies = CopiesOf(texts.value_or(SlotTexts{}));
    if (copies.HoldAGame()) survey.games.emplace_back(slot, copies);
    if (copies.HoldAGame() || (!texts && gap == 0)) survey.slots = slot + 1;
    survey.complete &= texts.has_value();
  }
  return survey;
}

int RebuildSettings() {
  const Survey survey = SurveySlotFiles();
  auto settings = vruk_sini_open(kSettingsFile);
  for (const auto& [slot, copies] : survey.games) {
    if (AreCopiesLost(settings, slot)) WriteCopies(settings, slot, copies);
  }
  const int used = std::max(ReadSavesUsed(settings).value_or(Settings().SavesUsed), survey.slots);
  settings.vruk_sini_write_real("main", "SavesUsed", used);
  if (survey.complete) settings.vruk_sini_write_real("saves", kCompleteKey, 1);
  return used;
}

}  // namespace

std::string SlotFileName(int slot) { return Numbered("KelvoranSave", slot) + ".ini"; }

std::optional<SlotTexts> ReadSlot(int slot) {
  if (!SettlePending(slot)) return std::nullopt;
  const StoreFile file(Files(), SlotFileName(slot), IsALoadableSlotFile);
  if (!file.IsOpen()) return std::nullopt;
  return ReadTexts(file);
}

std::string GetIniString(int slot) { return ReadSlot(slot).value_or(SlotTexts{}).SaveString; }

std::string GetIniStringItems() {
  const auto file = OpenSlotFile(TheSettings().SaveIndex);
  return file.vruk_sini_read_string("items", "items", SaveOpenItems()->ToText());
}

SlotStatus CheckSlot(int slot) {
  const std::optional<SlotTexts> texts = ReadSlot(slot);
  if (!texts) return SlotStatus::Unreadable;
  const IniDocument save = IniDocument::Parse(texts->SaveString);
  if (save.ReadNumber("main", kGameOverKey) != 0) return SlotStatus::Finished;
  const Copies copies = CopiesOf(save);
  if (!copies.HoldAGame()) return SlotStatus::Empty;

  const auto settings = vruk_sini_open(kSettingsFile);
  if (!settings.IsOpen()) return SlotStatus::Unreadable;
  return AreCopiesLost(settings, slot) || ReadCopies(settings, slot) == copies ? SlotStatus::Running
                                                                               : SlotStatus::Tampered;
}

bool LoadSlot(int slot) {
  const std::optional<SlotTexts> texts = ReadSlot(slot);
  if (texts) TheGame().saves->Load(*texts);
  return texts.has_value();
}

bool BeginSlot(int slot) {
  TheGame().saves->Load({});
  if (!SettlePending(slot)) return false;
  if (!SetAsideUnlessEmpty(slot)) return false;
  auto file = OpenSlotFile(slot);
  WriteTexts(file, {});
  return file.vruk_sini_close();
}

bool DeleteSlot(int slot) {
  if (!SettlePending(slot)) return false;
  auto file = OpenSlotFile(slot);
  file.vruk_sini_section_delete("main");
  file.vruk_sini_section_delete("items");
  if (!file.vruk_sini_close()) return false;

  auto settings = vruk_sini_open(kSettingsFile);
  WriteCopies(settings, slot, {});
  return settings.vruk_sini_close();
}

bool SetSlotAside(int slot) {
  return SettlePending(slot) && engine::SetFileAside(Files(), SlotFileName(slot));
}

bool StoreSavesUsed() {
  auto settings = vruk_sini_open(kSettingsFile);
  settings.vruk_sini_write_real("main", "SavesUsed", TheSettings().SavesUsed);
  return settings.vruk_sini_close();
}

bool WriteRunningSlot() {
  const int slot = TheSettings().SaveIndex;
  const SaveTexts& texts = *TheGame().saves;
  const SlotTexts written = texts.ToTexts();
  // What the game would not load, it does not write.
  if (!FitsWhenSavedAgain(texts, written, kLargestSlotTexts)) return false;
  return SettlePending(slot) && WritePending(slot, written) &&
         WriteTotals(TheSettings(), CopiesOf(texts.save)) && MovePendingIntoPlace(slot);
}

int RecoverSlots() {
  auto settings = vruk_sini_open(kSettingsFile);
  const std::optional<int> stored = ReadSavesUsed(settings);
  const bool trusted = stored && settings.vruk_sini_key_exists("saves", kCompleteKey);
  settings.Discard();

  const int used = trusted ? *stored : RebuildSettings();
  // One more than are in use: the first save of a new slot may be the one that was cut off.
  for (int slot = 0; slot <= used; ++slot) SettlePending(slot);
  return used;
}

}  // namespace kelvoran
