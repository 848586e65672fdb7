#include "hud/layers/over_drawer.h"

#include "actors/player/player.h"
#include "core/game.h"
#include "core/saves/secure_save.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/texts.h"
#include "hud/cockpit.h"
#include "hud/layers/bushes.h"
#include "hud/layers/dangers.h"
#include "hud/layers/depths.h"
#include "hud/layers/droid_displays.h"
#include "hud/layers/landing_marks.h"
#include "hud/layers/planet_gps.h"
#include "hud/layers/prompts.h"
#include "hud/screen/home_buttons.h"
#include "hud/talk/talk_controller.h"
#include "planet/player/landed_ship.h"

namespace kelvoran {
namespace {

// Where the screen shows what no marker's label may hide: the radar with its caption above it, the figures
// over the Data button, the eclipse clock, the speech bubble and the warning of a failed save.
std::vector<Rect> TakenOnScreen(const std::optional<Rect>& eclipseText) {
  std::vector<Rect> taken;
  if (const HudState* hud = TheWorld().First<HudState>()) {
    const HudLayout& layout = hud->layout;
    const double radius = layout.mapIconRadius;
    Rect radar = Rect::Around(layout.mapIcon, 2 * radius, 2 * radius);
    radar.top -= radius / 2;
    taken.push_back(radar);
    taken.push_back(DataButtonArea(*hud));
  }
  const auto* bubble = TheWorld().First<obj_TalkController>();
  for (const std::optional<Rect>& area :
       {eclipseText, bubble ? bubble->Area() : std::nullopt, SaveWarningArea()}) {
    if (area) taken.push_back(*area);
  }
  return taken;
}

}  // namespace

obj_OverDrawer::obj_OverDrawer() { depth = kOverLayerDepth; }

void obj_OverDrawer::OnCreate() {
  TheStage().OverDrawer = this;
  sectorX = TheState().SectorX;
  sectorY = TheState().SectorY;
  clock_.Start(*this);
  daylight_.Start(*this);
  if (InRoom(rm_Space)) timer[kPlanetBelowTimer].Set(kSecond);
}

void obj_OverDrawer::OnTimer(int /*index*/) {
  timer[kPlanetBelowTimer].Set(kPlanetBelowEvery);
  const obj_Player* ship = TheStage().MainPlayer.InPlay();
  if (ship != nullptr && TheStage().GUI.IsInPlay()) FindPlanetBelow(*ship);
}

void obj_OverDrawer::OnStep() {
  // Behind the title the player is inactive, and the light is still measured from there.
  if (const obj_Player* player = TheStage().MainPlayer.Get()) gps_.origin = player->Position();
  statusIcons_.Step();
  sunEclipseTime -= 1;
  RunLight();
  gps_.Clear();
  if (TheStage().MainPlayer.IsInPlay()) BuildMarkers();
}

void obj_OverDrawer::OnDrawOverWorld(Canvas& canvas) {
  if (blackScreen) return;
  DrawBushes(canvas, eclipse);
  darkness_.Draw(canvas, daylight_.lightColour, lightAlpha);

  DrawHackPrompts(canvas);
  DrawGrenadeAreas(canvas, 0.5);
  statusIcons_.Draw(canvas);
  DrawWarpArrivals(canvas, 0.5);
  DrawLandingMarks(canvas, eclipse);
  DrawFloatingTexts(canvas);
  DrawNotes(canvas);
  for (auto& ship : TheWorld().All<obj_LandedShip>()) ship.DrawShip(canvas);
  DrawDroidDisplays(canvas);
  // The player has moved since the step.
  if (const obj_Player* player = TheStage().MainPlayer.InPlay()) gps_.origin = player->Position();
}

void obj_OverDrawer::OnDrawOverScreen(Canvas& canvas) {
  if (gameOver) {
    FadeToGameOver(canvas);
  } else if (!blackScreen && !TheStage().OnPanel) {
    // An open panel lies over every other screen drawing: the bearings and the warning wait for it.
    const bool clock = !TheStage().OnTitleScreen;
    gps_.Draw(canvas, TakenOnScreen(clock ? EclipseTextBox(sunEclipseTime) : std::nullopt));
    if (clock) DrawEclipseText(canvas, sunEclipseTime);
  }
}

void obj_OverDrawer::OnRoomEnd() {
  if (InRoom(rm_Space) && !TheWorld().IsRoomKept()) StoreRoutePosition();
}

void obj_OverDrawer::RunLight() {
  if (InRoom(rm_Space)) {
    daylight_.FollowSun(*this, gps_.origin);
    return;
  }
  if (clock_.RunWindow(*this)) daylight_.SetEclipse(eclipse);
  daylight_.TurnPlanet(*this);
}

void obj_OverDrawer::BuildMarkers() {
  for (const auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.showScan) gps_.AddGpsDot(actor, actor.scannedColour);
  }
  if (InRoom(rm_Space)) {
    spaceGps_.AddArrows(gps_, *this);
    spaceRoute_.Check();
    spaceRoute_.AddGoal(gps_);
  } else {
    AddPlanetArrows(gps_, eclipse);
  }
}

void obj_OverDrawer::FadeToGameOver(Canvas& canvas) {
  gameOverCount += 1 / kFadeFrames;
  if (gameOverCount > 1 + kTolerance) TheWorld().Restart();
  canvas.Fill({kWhite, gameOverCount});
  DrawTextShadow(canvas, DisplaySize() / 2, "GAME OVER", {.scale = 2 * TheSettings().GlobalScale});
}

}  // namespace kelvoran
