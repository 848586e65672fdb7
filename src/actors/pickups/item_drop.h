#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "actors/items/item.h"
#include "actors/items/random_item.h"
#include "actors/pickups/drop_parent.h"

namespace kelvoran {

// A whole item lying about, which one of the player's friends can bring into the inventory.
class obj_ItemDrop : public obj_DropParent {
 public:
  explicit obj_ItemDrop(obj_Item found);

  void OnCreate() override;

  obj_Item item;

 protected:
  void OnCollected() override;
  obj_AliveParent* FindCollector() const override;
  void OnLanded() override;
};

// Names what has just been gained: the text grows, stands and shrinks away.
class obj_GottenDrop : public GameObject {
 public:
  static constexpr double displayTime = 3 * kSecond;

  // Without a colour it flickers through many.
  obj_GottenDrop(std::string gained, std::optional<Color> ink);

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  std::string text;
  std::optional<Color> color;

 private:
  double elapsed_ = 0;
};

// The level and the kind are those of CreateItem.
obj_ItemDrop& DropItem(Vec2 at, int level, FoundKind kind);

}  // namespace kelvoran
