/*
 * Swirls actors into a plain wormhole, swallows those that reach its centre and takes the ship
 * through to the sector map. OnStep first grows a hole that is still opening; a linked one then
 * just changes colour, while a plain one pulls the actors that touch it. A ship within the event
 * horizon also passes through DrawIn, which shrinks it step by step until Dive records the link
 * and changes the room.
 */
#include "space/bodies/wormhole.h"

#include <algorithm>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/hud_base.h"
#include "core/scores/achievements.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/texts.h"
#include "space/player/ship.h"
#include "worldgen/sector.h"

namespace kelvoran {
namespace {

constexpr double kDepth = 100;
constexpr double kSpin = 15;
constexpr double kOpeningFrames = 10 * kSecond;
// The share of an overlap that it takes in a frame.
constexpr double kPull = 15 / kSecond;

// Past this the ship is lost to the pilot. It shrinks, and is through at that half-width.
constexpr double kEventHorizon = 200;
constexpr double kShrink = 0.95;
constexpr double kDiveHalfWidth = 25;

}  // namespace

obj_WormHole::obj_WormHole(bool linked) : inverted(linked) {
  sprite = linked ? spr_GoldenWormHole : spr_WormHole;
  rotation = linked ? -kSpin : kSpin;
  scale = 2;
  SetScale(scale);
  baseSpriteWidth = Width();
  depth = kDepth;

  faction = kPlayerFaction;
  hp = maxHp = 100000;
  invulnerable = neutral = unarmed = true;
  priority = 0;
  canCollide = false;
  scanJam = true;
  scanned[kPlayerFaction] = linked;
}

void obj_WormHole::OnStep() {
  angle += rotation;
  if (onCreation) {
    // Whoever sets onCreation must lower scale as well. From 0 the opening takes ten seconds, but
    // the constructor's 2 would be cut to 1 in the first step.
    scale = std::min(scale + 1 / kOpeningFrames, 1.0);
    SetScale(scale);
    onCreation = scale < 1;
  }
  if (inverted) {
    tint = CrystalColor();
    return;
  }
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (!actor.canCollide || actor.IsOfKind(BioKind::Leviatron)) continue;
    const double reach = HalfWidth() + actor.HalfWidth();
    if (DistanceSquared(Position(), actor.Position()) > reach * reach) continue;
    const double distance = DistanceTo(actor);
    Pull(actor, distance);
    if (auto* ship = actor.As<obj_Ship>(); ship != nullptr && distance <= kEventHorizon) DrawIn(*ship);
  }
}

void obj_WormHole::OnDraw(Canvas& canvas) {
  isOnView = OnView(*this);
  if (isOnView) DrawSelf(canvas);
}

// Along the rim at first, and ever more straight in.
void obj_WormHole::Pull(obj_AliveParent& actor, double distance) {
  const double reach = HalfWidth() + actor.HalfWidth();
  // The pull grows with the overlap: with a reach of 1000, an actor at 800 is drawn by 200 * kPull
  // a frame and one at 400 by 600 * kPull.
  const double strength = (reach - distance) * kPull;
  // An actor is swallowed when this frame's pull would carry it past the centre. The main player
  // is spared, because the ship leaves through Dive.
  if (distance < strength && TheStage().MainPlayer != &actor) {
    actor.disappear = true;
    actor.Remove();
    return;
  }
  // The offset from the straight line is 90 degrees at the rim, 45 at half the reach and 0 at the
  // centre, which makes the path a spiral.
  actor.MoveBy(Polar(strength, actor.DirectionTo(*this) - 90 * distance / reach));
}

void obj_WormHole::DrawIn(obj_Ship& ship) {
  // This runs in each frame of the dive, and the check covers those after the HUD has gone.
  if (HudBase* hud = TheStage().GUI.Get()) hud->Remove();
  ship.flight = Flight::Diving;
  ZoomIn(kEventHorizon);
  ship.scale *= kShrink;
  ship.SetScale(ship.scaleX * kShrink);
  // A half-width of 50 falls to about 24.4 at the 14th call, which is the one that dives.
  if (ship.HalfWidth() <= kDiveHalfWidth) Dive(ship.Position());
}

// The sector map's arrival does the rest: a free respawn at this wormhole, and the save.
void obj_WormHole::Dive(Vec2 at) {
  AddAchievement(Achievement::WormholeDive);
  GameState& state = TheState();
  state.WormHoleX = state.SectorX;
  state.WormHoleY = state.SectorY;
  state.WormHolePosX = at.x;
  state.WormHolePosY = at.y;
  state.Respawn = state.WormHoleRespawn = true;
  state.changes.WormHoleSave = WormholeKey(state.CurrentSector());
  // When the list is full the hole is not added to it, but the respawn place and the save key
  // above are set all the same.
  if (std::ssize(state.linked) < kLongestCharts) state.linked.push_back({state.CurrentSector(), at});
  TheWorld().GoTo(rm_SectorMap);
}

obj_Ulvarin::obj_Ulvarin() {
  sprite = spr_Ulvarin;
  depth = kDepth;
}

void obj_Ulvarin::OnStep() { angle += 1; }

void obj_Ulvarin::OnDraw(Canvas& canvas) {
  if (OnView(*this)) DrawSelf(canvas);
}

}  // namespace kelvoran
