/*
 * An escape pod that lets out its passenger when it is wrecked. The same OnWrecked serves a hacked
 * pod and a shot one, so `hacked` has to be set before the pod is removed at 0 hp.
 */
#include "planet/sites/escape_pod.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/shadows.h"
#include "planet/level/planet_controller.h"
#include "planet/sites/chronian.h"

namespace kelvoran {
namespace {

constexpr double kEmblemScale = 0.8;

}  // namespace

obj_PlanetEscapePod::obj_PlanetEscapePod() : HackableDevice(spr_EscapePod, 75, 15 * kSecond) {
  partsSpr = spr_EscapePodParts;
  faction = kPodFaction;
  SetResearchKind(TechKind::ScapePod);
  scanAchievement = Achievement::ScanEscapePod;
  Power = 4;
  armor = 5;
  SetShield(50);
}

void obj_PlanetEscapePod::OnDraw(Canvas& canvas) {
  isOnView = OnView(*this);
  if (!isOnView) return;
  SpriteStyle style = Style();
  DrawWithShadow(canvas, sprite, Position(), ShadowOffset(), style);
  // The emblem reuses the pod's style, so it turns and fades with the pod at 0.8 of its scale.
  style.scale = kEmblemScale * scale;
  DrawWithShadow(canvas, spr_ChronianIcon, Position(), ShadowOffset(), style);
  DrawShield(canvas);
}

void obj_PlanetEscapePod::OnWrecked() {
  auto& passenger = TheWorld().Create<obj_Chronian>(Position());
  if (hacked) {
    passenger.Free();
  } else {
    passenger.hp = 0;
  }
  obj_PlanetController* level = FindPlanetController();
  // A pod without an index belongs to no distress signal and ends none.
  if (level != nullptr && coordenatesIndex) level->EndDistressSignal(*coordenatesIndex);
}

}  // namespace kelvoran
