/*
 * Looks for faults in the running game and gives each as text, or nothing when the game holds up.
 * One group of checks reads the live world and game state, another the texts of a saved slot, and
 * CheckContinued sets the two against each other. They stop at the first fault that they find and
 * change nothing in the game. GrowthWatch alone keeps state between calls: it is fed one sample at
 * a time and judges the lows of whole stretches. CountedInstances and HeldMemory measure figures
 * of the kind that it judges.
 */
#include "playtest/soak/watch.h"

#include <cxxabi.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' own count of the bytes in use, which GCC ships no header for.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "actors/items/inventory.h"
#include "actors/items/item_fields.h"
#include "core/game.h"
#include "core/saves/save_keys.h"
#include "engine/storage/ini_document.h"
#include "space/ships/enemy_ship.h"

namespace playtest {
namespace {

using namespace kelvoran;

std::string ClassName(const engine::Instance& instance) {
  const char* raw = typeid(instance).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it has to go back through free. The name
  // is copied into a string before that happens, and a failed demangling leaves the raw name.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                        std::free);
  std::string name = status == 0 ? readable.get() : raw;
  if (name.starts_with("kelvoran::")) name.erase(0, 10);
  return name;
}

std::string Where(const engine::Instance& instance) {
  std::ostringstream text;
  text << ClassName(instance) << " at (" << instance.x << ", " << instance.y << ")";
  return text.str();
}

// A value that reads as a number but is none, or is infinite.
bool NotANumber(std::string_view value) {
  std::string lower(value);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Signs and spaces are skipped and only the start of the rest is looked at, so "-nan(ind)"
  // counts as well as "inf". An empty value, or one of signs alone, is no fault.
  const std::size_t start = lower.find_first_not_of("+- ");
  if (start == lower.npos) return false;
  const std::string_view bare = std::string_view(lower).substr(start);
  return bare.starts_with("nan") || bare.starts_with("inf");
}

// The lines are searched first, so that a non-number is reported with its line. Only then is the
// whole text parsed and written again, and the result must match character for character.
Finding CheckText(std::string_view name, const std::string& text) {
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::size_t equals = line.find('=');
    if (equals != line.npos && NotANumber(std::string_view(line).substr(equals + 1)))
      return std::string(name) + " holds a non-number on line " + std::to_string(number) + ": " + line;
  }
  if (engine::IniDocument::Parse(text).ToText() != text)
    return std::string(name) + " does not read back as it was written";
  return std::nullopt;
}

// Which item lies at each index, by name and level.
std::string ItemList(const std::vector<Inventory::Entry>& entries) {
  std::ostringstream text;
  for (const auto& [index, item] : entries) text << ' ' << index << ':' << item.NAME << '/' << item.LVL;
  return text.str();
}

std::vector<Inventory::Entry> SavedItems(const engine::IniDocument& items) {
  std::vector<Inventory::Entry> entries;
  // The stored size is clamped before it bounds the loop, so a damaged one cannot send it past the
  // inventory's capacity. Empty or unloadable places are skipped, and the others keep their own
  // index.
  const double size = std::clamp<double>(items.ReadNumber("items", kInventorySizeKey), 0, kInventoryCapacity);
  for (int index = 0; index < size; ++index) {
    if (std::optional<obj_Item> item = HoldsItem(items, index) ? LoadSingleItem(items, index) : std::nullopt)
      entries.push_back({index, std::move(*item)});
  }
  return entries;
}

}  // namespace

Finding CheckNumbers() {
  for (const auto& instance : TheWorld().Instances()) {
    // Removed instances can still be in the list, and their numbers no longer matter.
    if (instance->IsRemoved()) continue;
    if (!std::isfinite(instance->x) || !std::isfinite(instance->y) || !std::isfinite(instance->speed) ||
        !std::isfinite(instance->direction))
      return "a position or speed that is not a number: " + Where(*instance);
  }
  const GameState& state = TheState();
  for (const double number :
       {state.PlayerX, state.PlayerY, state.Time, state.Crystal, state.SunTimeToEclipse, state.WarpJumpDir,
        state.WarpJumpDist, state.WormHolePosX, state.WormHolePosY}) {
    if (!std::isfinite(number)) return "a number of the game state that is not one";
  }
  return std::nullopt;
}

Finding CheckSavedTexts(const SlotTexts& texts) {
  if (Finding found = CheckText("the save text", texts.SaveString)) return found;
  return CheckText("the items text", texts.SaveStringItems);
}

Finding CheckContinued(const SlotTexts& saved) {
  const auto save = engine::IniDocument::Parse(saved.SaveString);
  const GameState& state = TheState();
  const double time = save.ReadNumber("main", kTimeKey, -1);
  // The first frames of play may have run on.
  constexpr double kRunOn = 24;
  // The clock may not run backwards nor be more than kRunOn ahead: a slot saved at 100 may
  // continue anywhere from 100 to 124. A slot without the key is not judged.
  if (save.HasKey("main", kTimeKey) && (state.Time < time || state.Time > time + kRunOn)) {
    std::ostringstream text;
    text << "the slot's clock stood at " << time << " but the game continued at " << state.Time;
    return text.str();
  }
  // Arriving with a respawn pending pays for it.
  const bool charged = save.ReadNumber("map", kRespawnKey) != 0;
  if (!charged && save.HasKey("main", kCrystalKey) &&
      std::abs(state.Crystal - save.ReadNumber("main", kCrystalKey)) > 0.5)
    return "the slot's crystal did not come back";
  // Both sides become text such as " 0:Axe/1 3:Gun/2", so an item that changed its index, name or
  // level shows as a difference, and so does a changed order.
  const std::string stored = ItemList(SavedItems(engine::IniDocument::Parse(saved.SaveStringItems)));
  const std::string held = ItemList(TheInventory().LoadAllItems());
  if (held != stored)
    return "the slot's inventory did not come back: it held" + stored + ", the game holds" + held;
  return std::nullopt;
}

// Keeps the lowest sample of the present stretch and does nothing more until the stretch is full.
// Judging lows lets a figure peak and fall back within a stretch without counting as growth.
Finding GrowthWatch::Add(double sample) {
  low_ = inStretch_ == 0 ? sample : std::min(low_, sample);
  if (++inStretch_ < stretch_) return std::nullopt;
  inStretch_ = 0;
  lows_.push_back(low_);
  if (std::ssize(lows_) <= rises_) return std::nullopt;
  // Comparing `rises_` steps takes one low more than that, hence the extra one here and the size
  // test above. A single step that is level or falls clears the figure.
  const auto last = lows_.end() - rises_ - 1;
  for (auto low = last; low + 1 != lows_.end(); ++low) {
    if (low[1] <= low[0]) return std::nullopt;
  }
  // With 3 rises and a slack of 100, the lows 500, 540, 580, 590 rose by only 90 and pass. A next
  // low of 650 moves the window to 540 through 650, a rise of 110, and the watch fires.
  if (lows_.back() - *last <= slack_) return std::nullopt;
  std::ostringstream text;
  text << std::fixed << std::setprecision(0) << what_
       << " only grow: the lows of the last stretches rose from " << *last << " to " << lows_.back();
  return text.str();
}

int CountedInstances() {
  int count = 0;
  for (const auto& instance : TheWorld().Instances()) {
    if (!instance->IsRemoved() && !instance->Is<obj_EnemyShipParent>()) ++count;
  }
  return count;
}

std::string CommonestClasses() {
  std::map<std::string, int> counts;
  // Unlike CountedInstances, this counts removed instances and enemy ships too, so the two totals
  // can differ.
  for (const auto& instance : TheWorld().Instances()) ++counts[ClassName(*instance)];
  std::vector<std::pair<int, std::string>> ranked;
  for (const auto& [name, count] : counts) ranked.emplace_back(count, name);
  // The count comes first in each pair, so the sort puts the largest class in front, and equal
  // counts fall in reverse order of name.
  std::ranges::sort(ranked, std::greater<>());
  std::string text;
  for (std::size_t i = 0; i < std::min<std::size_t>(ranked.size(), 6); ++i)
    text += (i ? ", " : "") + ranked[i].second + " " + std::to_string(ranked[i].first);
  return text;
}

double HeldMemory() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers keep freed blocks back for a while, so the process's size says little under them.
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  // glibc serves large blocks by mmap and leaves them out of uordblks, so hblkhd is added to cover
  // them.
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

}  // namespace playtest
