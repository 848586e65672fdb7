#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "hud/help/tips.h"
#include "hud/layout.h"

namespace kelvoran {

struct Cockpit;

enum class HudButton {
  Map,
  Data,
  Skills,
  Armory,
  OpenModes,
  Ask,
  OpenDroid,
  Options,
  Save,
  Weapon,
  ZoomIn,
  ZoomOut
};

// A place on the HUD that takes a pointer.
struct Control {
  struct Disc {
    Vec2 centre;
    double radius = 0;
  };

  bool Holds(Vec2 point) const;
  // The centre of its dot, if it is a tip that shows one.
  std::optional<Vec2> TipDot() const;

  std::variant<HudButton, ModesEntry, DroidCommand, TipTopic> action;
  std::variant<Disc, Rect> area;
  // Where its picture stands, when that is not the middle of its area.
  std::optional<Vec2> icon;
};

// The controls that are on offer right now. Where two overlap, the earlier takes the pointer. The hotbar's
// cases come after them all.
std::vector<Control> LiveControls(const Cockpit& cockpit);

// On a touch screen the droid's menu reaches down over the modes button, which gives way to it.
bool ShowsModes(const Cockpit& cockpit);
// So does the options button to either menu, which there opens over it.
bool ShowsOptions(const Cockpit& cockpit);

}  // namespace kelvoran
