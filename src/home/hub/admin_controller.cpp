#include "home/hub/admin_controller.h"

#include <algorithm>
#include <string>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/mode_texts.h"
#include "core/toolkit/pause.h"
#include "engine/platform/platform.h"
#include "home/base/briefings.h"
#include "home/base/chronian_menu.h"

namespace kelvoran {
namespace {

// The pad's frame lies under the buttons, and over the Chronians.
constexpr double kCursorDepth = 10;
// How far a button's shadow lies beneath it, at GUI scale 1.
constexpr double kDoorShade = 3;

engine::Platform& ThePlatform() { return TheGame().services.platform; }

// Nothing for a count of 0.
std::string Counted(double count, const std::string& what) {
  return count > 0 ? ShownNumber(count) + what : "";
}

std::string ArmoryTip(const GameState& state) {
  if (state.InventoryRealSize >= kInventoryCapacity) return "INVENTORY FULL !!!";
  const std::string relics =
      Counted(state.NewRangedAddons + state.NewSuitAddons + state.NewMeleAddons, " new relics!");
  const auto& [shipParts, gear, droid] = state.DiscoveredType;
  const std::string designs = Counted(shipParts + gear + droid, " new craftables!");
  return relics + (relics.empty() || designs.empty() ? "" : " & ") + designs;
}

}  // namespace

void obj_AdminController::OnCreate() {
  obj_AdminRoomControllerParent::OnCreate();
  GameState& state = TheState();
  depth = kCursorDepth;
  sunEclipseTime = state.SunTimeToEclipse - state.Time;
  if (ThePad().connected) ThePlatform().Rumble(TheSettings().Gamepad, 0, 0);
  state.SectorTempX = state.SectorX;
  state.SectorTempY = state.SectorY;
  SetBackdrop(spr_BackdropHub);
  CreateMenuChronians();
  CreateDoors();
  TheWorld().Create<obj_MissionInfo>({w / 2, h}).calloutEdge = CalloutEdge();
  TheStage().Cursor = TheStage().FirstCursor = TheWorld().First<obj_GoToAdminButton>();
}

void obj_AdminController::OnKeyReleased(Key key) {
  obj_AdminRoomControllerParent::OnKeyReleased(key);
  if (key == Key::Home) ThePlatform().SetFullScreen(!ThePlatform().IsFullScreen());
}

void obj_AdminController::OnStep() {
  obj_AdminRoomControllerParent::OnStep();
  GamepadCursor();
  if (ThePad().ButtonOf(engine::PadControl::B).released) GoBack();
}

void obj_AdminController::OnDraw(Canvas& canvas) { DrawGamepadCursor(canvas); }

void obj_AdminController::OnDrawScreen(Canvas& canvas) {
  if (TheState().GameMode == PlayMode::Darkness) {
    const EclipseClock clock = PlaceEclipseClock();
    DrawSystemEclipse(canvas, clock.at, sunEclipseTime, clock.scale);
  }
  const double badgeX = w - 80 * mainScale;
  badges.DrawPower(canvas, {badgeX, 200 * mainScale});
  badges.DrawCrystal(canvas, {badgeX, 350 * mainScale});
  badges.DrawTech(canvas, {badgeX, 500 * mainScale});
  DrawOptions(canvas, {w - 50 * mainScale, 50 * mainScale}, mainScale);
}

void obj_AdminController::GoBack() { GoToOptions(); }

// At its place and size, unless a large GUI scale would lay it on the first door beneath it: then as far up
// as clears the door, and smaller if even the top edge leaves too little room above the door. Its place lies
// further down than half its height at every GUI scale, so the top edge never cuts it.
obj_AdminController::EclipseClock obj_AdminController::PlaceEclipseClock() const {
  constexpr double kScale = 1.5;
  EclipseClock clock{{w / 2, 25 * mainScale}, kScale};
  const obj_GoToAdminButton* door = TheWorld().First<obj_GoToAdminButton>();
  if (door == nullptr) return clock;
  const double room = door->y - door->height / 2;
  const double height = MeasureSystemEclipse(sunEclipseTime, kScale).y;
  if (height > room) clock.scale *= room / height;
  clock.at.y = std::min(room - (std::min(height, room) / 2), clock.at.y);
  return clock;
}

// The callouts stop short of the badges along the right edge, and of the options gear above them.
double obj_AdminController::CalloutEdge() const {
  const GameState& state = TheState();
  const double reach =
      std::max({ResourceBadges::Reach(state.PointsLeft), ResourceBadges::Reach(state.Crystal),
                ResourceBadges::Reach(state.RefinedScrap)});
  return w - 80 * mainScale - reach - 10 * mainScale;
}

void obj_AdminController::CreateDoors() const {
  struct Door {
    std::string label;
    Room room;
    std::string tip;
  };
  const GameState& state = TheState();
  const Door doors[] = {
      {"ARMORY", rm_Equipment, ArmoryTip(state)},
      {"SKILLS", rm_Abilities, Counted(state.PointsLeft, " unspent Essence points!")},
      {"RESEARCH", rm_Research, Counted(state.ResearchUncheckedTotal, " unread discoveries!")},
      {"MAP", rm_SectorMap, ""},
  };
  const double spacing = (h - 100) / 6;
  Vec2 at{w / 2, 0};
  for (const Door& door : doors) {
    at.y += spacing;
    auto& button = TheWorld().Create<obj_GoToAdminButton>(at, door.label, door.room);
    button.borderColor = kWhite;
    button.tip = door.tip;
    button.calloutEdge = CalloutEdge();
    // At a large GUI scale the doors would lie on each other, with their shadows: they are set smaller, as
    // wide for their height as ever, by the least that keeps them apart. A shadow lies beneath its own door
    // only, so one of them stands between two doors.
    const double room = spacing - kDoorShade * mainScale;
    if (button.height > room) {
      button.width *= room / button.height;
      button.height = room;
    }
  }
}

obj_MissionInfo::obj_MissionInfo() : RomboidButton("Mission Briefing", {400, 100}) {
  borderColor = kGreen;
  labelLift = 0.2;
  // It stands on the bottom edge, with its upper half in sight.
  press = Canvas::Press::OnEdge;
}

void obj_MissionInfo::OnCreate() {
  RomboidButton::OnCreate();
  if (TheState().NewMissionInfo) tip = "New mission info";
}

void obj_MissionInfo::OnTap() {
  const PlayMode mode = TheState().GameMode;
  TheState().NewMissionInfo = false;
  tip.clear();
  ShowInfo("Mission Briefing#" + (mode == PlayMode::Darkness ? "Survival" : ModeTitleString(mode)),
           ModeString(mode));
}

}  // namespace kelvoran
