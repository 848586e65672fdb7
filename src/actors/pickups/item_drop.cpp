/*
 * Lets a whole item lie as loot until a friend fetches it, and names the gain in a short-lived
 * text. obj_ItemDrop keeps the base class's hop and flight but has its own search for a collector
 * and its own start of the fade. Once the inventory has stored the item, an obj_GottenDrop appears
 * in its place.
 */
#include "actors/pickups/item_drop.h"

#include <algorithm>
#include <utility>

#include "actors/bases/allies.h"
#include "actors/items/inventory.h"
#include "actors/items/random_item.h"
#include "core/game.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr double kIconWidth = 50;
// From its centre to a friend's rim.
constexpr double kPickUpReach = 25;

}  // namespace

obj_ItemDrop::obj_ItemDrop(obj_Item found) : item(std::move(found)) {
  // Reads the member, since `found` has been moved from.
  sprite = item.ICON;
  frame = item.SPRITEINDEX;
  SetBaseScale(kIconWidth / sprite.width);
}

void obj_ItemDrop::OnCreate() {
  obj_DropParent::OnCreate();
  // Stays stopped until OnLanded() sets it to the length of the slide: 15 frames at speed 3 with a
  // friction of 0.2.
  timer[kFadeTimer].Stop();
}

void obj_ItemDrop::OnCollected() {
  if (!TheInventory().Store(item)) return;
  if (item.SUPERTYPE == ItemFamily::Equipment) ++TheState().NewItems;
  if (item.SUPERTYPE == ItemFamily::Part) ++TheState().NewParts;
  TheWorld().Create<obj_GottenDrop>(Position(), item.NAME + " lvl: " + ShownNumber(item.LVL), kGreen);
}

obj_AliveParent* obj_ItemDrop::FindCollector() const {
  // Only the nearest friend is considered, whatever its hunger or taste, and a full inventory
  // leaves the item lying.
  auto* ally = TheWorld().Nearest<obj_FriendParent>(Position());
  if (ally == nullptr || TheInventory().IsFull()) return nullptr;
  return DistanceTo(*ally) < kPickUpReach + ally->HalfWidth() ? ally : nullptr;
}

// It starts to fade as soon as it has slid to rest.
void obj_ItemDrop::OnLanded() { timer[kFadeTimer].Set(speed / kGroundFriction); }

obj_GottenDrop::obj_GottenDrop(std::string gained, std::optional<Color> ink)
    : text(std::move(gained)), color(ink) {}

void obj_GottenDrop::OnStep() {
  elapsed_ += 1;
  if (elapsed_ >= displayTime) Remove();
}

void obj_GottenDrop::OnDraw(Canvas& canvas) {
  // Runs from 0 at either end of the display time to 0.5 in the middle, so the text has its full
  // size from one quarter to three quarters of that time.
  const double fromEnd = std::min(elapsed_, displayTime - elapsed_) / displayTime;
  const double size = fromEnd < 0.25 ? fromEnd : 1;
  const Color ink =
      color ? *color : TheRandom().Pick({kCyan, kMagenta, kGreen, kOrange, kRed, kYellow, kWhite, kBlack});

  // A white outline round the usual black one.
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    DrawTextBorder(canvas, Position() + corner, text, {.color = kWhite, .shadow = kWhite, .scale = size});
  }
  DrawTextBorder(canvas, Position(), text, {.color = ink, .scale = size});
}

obj_ItemDrop& DropItem(Vec2 at, int level, FoundKind kind) {
  return TheWorld().Create<obj_ItemDrop>(at, CreateItem(TheRandom(), level, kind));
}

}  // namespace kelvoran
