#include "hud/controls.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/overlay_base.h"
#include "hud/cockpit.h"
#include "hud/layers/eclipse_clock.h"
#include "hud/screen/droid_button.h"

namespace kelvoran {
namespace {

// A tap on the eclipse clock explains it, so the band lies about its words where they are drawn, which at a
// small GUI scale is lower than the band's own place, and there is none while the clock shows nothing.
std::optional<Rect> EclipseClockArea(const HudLayout& layout) {
  const OverlayBase* overlay = TheStage().OverDrawer.Get();
  if (overlay == nullptr || TheStage().OnTitleScreen) return std::nullopt;
  const std::optional<Rect> words = EclipseTextBox(overlay->sunEclipseTime);
  if (!words) return std::nullopt;
  const Rect band = layout.eclipseText.Moved(words->Centre() - layout.eclipseText.Centre());
  return Rect{std::min(band.left, words->left), std::min(band.top, words->top),
              std::max(band.right, words->right), std::max(band.bottom, words->bottom)};
}

// The band reaches far to either side of its words, and at a large GUI scale on a narrow window as far as the
// droid's button, the save and options buttons and the hotbar's top cases, which come after it and would
// never take a press there. It stops short of whatever stands level with it beyond its middle.
void MakeWayAlongTheClock(std::vector<Control>& live, const Cockpit& cockpit) {
  const auto clock = std::ranges::find_if(live, [](const Control& control) {
    const auto* topic = std::get_if<TipTopic>(&control.action);
    return topic != nullptr && *topic == TipTopic::Eclipse;
  });
  if (clock == live.end()) return;
  const HudLayout& layout = cockpit.hud.layout;
  std::vector<Control::Disc> later;
  for (auto control = clock + 1; control != live.end(); ++control) {
    if (const auto* disc = std::get_if<Control::Disc>(&control->area)) later.push_back(*disc);
  }
  for (const AbilityCase& filled : cockpit.hud.hotbar.Cases())
    later.push_back({layout.abilityIcon[filled.number], layout.iconRadius});

  Rect& band = std::get<Rect>(clock->area);
  const double middle = band.Centre().x;
  for (const Control::Disc& disc : later) {
    if (disc.centre.y + disc.radius <= band.top || disc.centre.y - disc.radius >= band.bottom) continue;
    if (disc.centre.x >= middle) {
      band.right = std::min(band.right, disc.centre.x - disc.radius);
    } else {
      band.left = std::max(band.left, disc.centre.x + disc.radius);
    }
  }
  if (band.right <= band.left) live.erase(clock);
}

}  // namespace

bool Control::Holds(Vec2 point) const {
  if (const auto* disc = std::get_if<Disc>(&area)) return Distance(point, disc->centre) < disc->radius;
  return std::get<Rect>(area).Surrounds(point);
}

std::optional<Vec2> Control::TipDot() const {
  const auto* disc = std::get_if<Disc>(&area);
  if (disc == nullptr || !std::holds_alternative<TipTopic>(action)) return std::nullopt;
  return disc->centre;
}

bool ShowsModes(const Cockpit& cockpit) { return !cockpit.rUrivo.selected || !cockpit.hud.layout.touch; }

bool ShowsOptions(const Cockpit& cockpit) {
  const bool menuOpen = cockpit.rUrivo.selected || (ShowsModes(cockpit) && cockpit.hud.playerSelected);
  return !cockpit.hud.layout.touch || !menuOpen;
}

std::vector<Control> LiveControls(const Cockpit& cockpit) {
  using Disc = Control::Disc;
  constexpr double kRight = 0, kAbove = 90, kBelow = 270;
  const HudLayout& layout = cockpit.hud.layout;

  const auto button = [&](HudButton which, Vec2 at) { return Control{which, Disc{at, layout.iconRadius}}; };
  const auto entry = [&](auto which) {
    return Control{which, Disc{layout.EntryAt(which), layout.iconRadius}};
  };
  const auto tip = [&](TipTopic topic, Vec2 of, double side) {
    return Control{topic, Disc{of + Polar(layout.tipDist, side), layout.tipRadius}};
  };
  const auto entryTip = [&](TipTopic topic, auto which) { return tip(topic, layout.EntryAt(which), kRight); };
  // The droid button's dot would lie on the "Auto" under the button: it keeps below the word, by the least,
  // whether the word shows or not, so that it stays put as the droid takes or leaves its own choice. On a
  // phone with the hotbar's top right case empty the button stands over the column of cases, and the dot
  // goes no nearer to a case below than it already stood.
  const auto droidTip = [&] {
    Control dot = tip(TipTopic::rUrivoModes, layout.rurivoIcon, kBelow);
    Vec2& centre = std::get<Disc>(dot.area).centre;
    double below = AutoFoot(layout) + spr_SmallInfo.height / 2.0 * layout.tipScale;
    for (const AbilityCase& filled : cockpit.hud.hotbar.Cases()) {
      const Vec2 icon = layout.abilityIcon[filled.number];
      if (icon.y > centre.y && std::abs(icon.x - centre.x) < layout.tipRadius + layout.iconRadius)
        below = std::min(below, icon.y - layout.iconRadius - layout.tipRadius);
    }
    centre.y = std::max(centre.y, below);
    return dot;
  };
  const auto zoom = [](HudButton which, Vec2 at) {
    return Control{which, Rect{-50, -5, 50, 50}.Moved(at), at};
  };

  const bool tips = cockpit.hud.tips;
  const bool modesOpen = ShowsModes(cockpit) && cockpit.hud.playerSelected;
  const bool modesClosed = ShowsModes(cockpit) && !cockpit.hud.playerSelected;
  const bool droidOpen = cockpit.rUrivo.selected;
  const std::optional<Rect> eclipseClock = EclipseClockArea(layout);

  // clang-format off
  const std::pair<bool, Control> rows[] = {
      {true,                       {HudButton::Map, Disc{layout.mapIcon, layout.mapIconRadius}}},
      {true,                       button(HudButton::Data, layout.ulvarinIcon)},
      {true,                       button(HudButton::Skills, layout.skillsIcon)},
      {true,                       button(HudButton::Armory, layout.armoryIcon)},
      {tips && modesClosed,        tip(TipTopic::PlayerModes, layout.changeIcon, kAbove)},
      {modesClosed,                button(HudButton::OpenModes, layout.changeIcon)},
      {tips && modesOpen,          entryTip(TipTopic::Stealth, ModesEntry::Stealth)},
      {modesOpen,                  entry(ModesEntry::Stealth)},
      {tips && modesOpen,          entryTip(TipTopic::Speed, ModesEntry::Speed)},
      {modesOpen,                  entry(ModesEntry::Speed)},
      {tips && modesOpen,          entryTip(TipTopic::Combat, ModesEntry::Combat)},
      {modesOpen,                  entry(ModesEntry::Combat)},
      {true,                       button(HudButton::Ask, layout.rurivoAsk)},
      {eclipseClock.has_value(),   {TipTopic::Eclipse, eclipseClock.value_or(Rect{})}},
      {tips && !droidOpen,         droidTip()},
      {!droidOpen,                 button(HudButton::OpenDroid, layout.rurivoIcon)},
      {tips && droidOpen,          entryTip(TipTopic::rUrivoAuto, DroidCommand::Auto)},
      {droidOpen,                  entry(DroidCommand::Auto)},
      {tips && droidOpen,          entryTip(TipTopic::rUrivoScout, DroidCommand::Scout)},
      {droidOpen,                  entry(DroidCommand::Scout)},
      {tips && droidOpen,          entryTip(TipTopic::rUrivoAttack, DroidCommand::Attack)},
      {droidOpen,                  entry(DroidCommand::Attack)},
      {tips && droidOpen,          entryTip(TipTopic::rUrivoGather, DroidCommand::Collect)},
      {droidOpen,                  entry(DroidCommand::Collect)},
      {tips && droidOpen,          entryTip(TipTopic::rUrivoProtect, DroidCommand::Shield)},
      {droidOpen,                  entry(DroidCommand::Shield)},
      {ShowsOptions(cockpit),      button(HudButton::Options, layout.optionsIcon)},
      {true,                       button(HudButton::Save, layout.saveIcon)},
      {tips,                       tip(TipTopic::ChangeWeapons, layout.weaponIcon, kAbove)},
      {cockpit.hud.weaponCln <= 0, button(HudButton::Weapon, layout.weaponIcon)},
      {true,                       zoom(HudButton::ZoomIn, layout.zoomInGUI)},
      {true,                       zoom(HudButton::ZoomOut, layout.zoomOutGUI)},
  };
  // clang-format on

  std::vector<Control> live;
  for (const auto& [offered, control] : rows) {
    if (offered) live.push_back(control);
  }
  MakeWayAlongTheClock(live, cockpit);
  return live;
}

}  // namespace kelvoran
