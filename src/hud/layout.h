#pragma once

#include <array>
#include <bitset>

#include "core/ability_ids.h"
#include "core/vocabulary.h"

namespace kelvoran {

// The entries of the two menus, counted from their buttons.
enum class ModesEntry { Stealth, Speed, Combat };
enum class DroidCommand { Auto, Scout, Attack, Collect, Shield };

using FilledCases = std::bitset<kAbilityCases>;

// The zoom buttons' row along the top edge, the same whatever the GUI scale, and the foot of their pictures.
inline constexpr double kZoomRow = 10;
double ZoomButtonsFoot();

// Where the HUD's parts lie on the display, by their centres. Fingers get large buttons and the hotbar down
// both sides; the mouse gets small ones and the hotbar along the bottom. Buttons move into the room that
// empty cases leave.
struct HudLayout {
  HudLayout() = default;
  HudLayout(Vec2 display, double guiScale, bool touchScreen, FilledCases filled);

  // The modes menu opens upward and the droid's downward.
  Vec2 EntryAt(ModesEntry entry) const;
  Vec2 EntryAt(DroidCommand command) const;

  bool touch = false;
  double width = 0;
  double height = 0;
  double mainScale = 1;

  double iconDiameter = 0;
  double iconRadius = 0;
  // Makes a picture that is 100 wide fill a button.
  double iconScale = 1;
  double mapIconRadius = 0;
  double healthHeight = 0;
  double shieldHeight = 0;

  double tipScale = 1;
  double tipRadius = 0;
  // From a button to its tip dot.
  double tipDist = 0;

  Vec2 mapIcon;
  // The Data button.
  Vec2 ulvarinIcon;
  Vec2 skillsIcon;
  Vec2 armoryIcon;
  Vec2 saveIcon;
  Vec2 lootIcon;
  // The modes button.
  Vec2 changeIcon;
  Vec2 weaponIcon;
  Vec2 optionsIcon;
  Vec2 rurivoIcon;
  Vec2 rurivoAsk;
  Vec2 zoomInGUI;
  Vec2 zoomOutGUI;
  Rect eclipseText;
  std::array<Vec2, kAbilityCases> abilityIcon{};

 private:
  void PlaceForFingers(FilledCases filled);
  void PlaceForMouse(FilledCases filled);
};

}  // namespace kelvoran
