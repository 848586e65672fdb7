#pragma once

#include <optional>
#include <string_view>

#include "core/ability_ids.h"
#include "core/game_object.h"

namespace kelvoran {

// One of the ten places of the hotbar, as the skills room shows it. A press picks a filled case up, and a
// press on another case trades the two; whatever a case shows, it hands on to the game state.
class obj_AbilityCase : public GameObject {
 public:
  explicit obj_AbilityCase(int ID);

  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  Rect Bounds() const override { return Rect::Around(Position(), 2 * radius, 2 * radius); }

  bool IsSelected() const;
  // Whether a press there lands on it.
  bool Covers(Vec2 point) const { return Distance(point, Position()) < radius; }
  // Shows the ability, and hands it to the game state.
  void Hold(std::optional<AbilityId> ability);

  // From 0 to 9.
  const int ID;
  std::optional<AbilityId> index;
  // What it showed last.
  std::optional<AbilityId> prevIndex;
  std::string_view name;
  Sprite icon;
  double radius = 0;
  double inRadius = 0;

 private:
  // Takes up a change of `index`.
  void Refresh();
  void Press();

  double mainScale = 1;
};

// Cases 0-4 down the left edge and 5-9 down the right, as the hotbar has them in play.
Vec2 AbilityCasePlace(int ID, Vec2 display);
// The radius of a picked up case's disc, the largest that a case draws.
double AbilityCaseRadius(Vec2 display);
// The radius of the small disc that an empty case draws, its rim included.
double EmptyAbilityCaseRadius(Vec2 display);
// The ten, each with its content from the game state.
void CreateAbilityCases();
obj_AbilityCase* FindAbilityCase(int ID);
// The filled case, if any, on whose disc the point lies.
const obj_AbilityCase* FilledAbilityCaseAt(Vec2 point);

}  // namespace kelvoran
