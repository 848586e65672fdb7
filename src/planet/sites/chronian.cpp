/*
 * A Chronian walks toward a goal held in X and Y, and `home_` is the point that it strolls round.
 * At each step Follow may set both through HeadFor, and Walk then steers to the goal or picks a
 * new one near `home_`. Before Free is called there is no following, so it strolls where it was
 * created. Boarding the ship pays out the reward and removes it, which is why the step checks for
 * removal after Follow.
 */
#include "planet/sites/chronian.h"

#include "actors/combat/collisions.h"
#include "actors/items/item.h"
#include "actors/player/player.h"
#include "actors/talk/talk.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/hud_base.h"
#include "core/scores/achievements.h"
#include "core/scores/scores.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/sounds.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

using Line = std::string_view;
constexpr Line kThanks[]{"My hero!", "I'll follow you!", "Lead the way!", "Please take me to your ship!"};
constexpr Line kFarewells[]{"See you later!", "Nice ship!", "Thanks for rescuing me!",
                            "I'll wait you in the ship!"};
constexpr Line kFound[]{"There you are", "I thought you left me", "You are back!"};
constexpr Line kLost[]{"Where are you?", "Where have you gone?", "I am lost", "I can not find you"};

constexpr double kShipInSight = 1500;
constexpr double kBoardingDistance = 100;
// It loses the character at the first distance, and finds it again within the second.
constexpr double kLostAt = 600;
// The gap of 200 stops it from calling out again and again while the character hovers about a
// single limit.
constexpr double kFoundAt = 400;
// Further off than the first, it closes in to the second.
constexpr double kStraggling = 150;
constexpr double kAtHeel = 100;

constexpr double kStrollRadius = 300;
constexpr double kArrived = 10;
constexpr double kTurn = 10;

}  // namespace

obj_Chronian::obj_Chronian() {
  SetSprite(spr_Chronian, 50);
  walkArray = {0, 1, 2, 1};
  partsSpr = spr_ChronianParts;
  partsSnd = snd_Parts;
  faction = kPodFaction;
  SetResearchKind(BioKind::Chronian);
  talkIndex = kChronianTalker;
  scanAchievement = Achievement::ScanChronian;
  Power = 2;
  hp = maxHp = 10;
  armor = 5;
  SetShield(50);
  effectsResist = elecResist = iceResist = fireResist = 2;
  solid = true;
  spd = 250 / kSecond;
  perception = 4;
  stealthLvl = 20;
  stealthMode = true;
  unarmed = neutral = true;
  hunger = 0;
}

void obj_Chronian::OnCreate() {
  obj_EnemyParent::OnCreate();
  home_ = Position();
}

void obj_Chronian::OnStep() {
  obj_EnemyParent::OnStep();
  if (IsRemoved()) return;
  PlanetCollision(*this);
  if (talkCount > 0) talkCount -= 1;
  // It shakes off a stun twice as fast as others.
  if (stunned > 0) stunned -= 1;
  // A stunned Chronian neither follows nor walks, though its wait to speak has already been
  // counted down.
  if (stunned > 0) return;
  if (following) Follow();
  if (!IsRemoved()) Walk();
}

void obj_Chronian::OnDraw(Canvas& canvas) {
  obj_EnemyParent::OnDraw(canvas);
  isOnView = OnView(*this);
  if (!isOnView) return;
  WalkImageIndex(*this);
  // While hidden from the player it is not drawn, unless it is on the player's side. `isOnView`
  // and the walk cycle are up to date by then.
  if (stealthed[kPlayerFaction] && faction != kPlayerFaction) return;
  DrawWithShadow(canvas, sprite, Position(), ShadowOffset(), Style());
  DrawShield(canvas);
}

void obj_Chronian::Shift(Vec2 offset) {
  obj_EnemyParent::Shift(offset);
  // `home_` is a point in the world, so it has to move with everything else.
  home_ += offset;
}

void obj_Chronian::Free() {
  faction = kPlayerFaction;
  following = true;
  // Say skips the wait in CallOut, so the thanks are always spoken.
  Say(kThanks);
}

void obj_Chronian::CallOut(std::span<const Line> lines) {
  if (talkCount > 0) return;
  talkCount = talkCountMax;
  Say(lines);
}

void obj_Chronian::Follow() {
  const obj_AliveParent* ship = TheStage().LandedShip.InPlay();
  // The ship is tried before the character, so within 1500 it draws the Chronian away even if the
  // character goes elsewhere. With neither in play the old goal stands.
  if (ship != nullptr && DistanceTo(*ship) < kBoardingDistance) {
    Board();
  } else if (ship != nullptr && DistanceTo(*ship) < kShipInSight) {
    HeadFor(ship->Position());
  } else if (const obj_Player* character = TheStage().MainPlayer.InPlay()) {
    KeepUpWith(*character);
  }
}

void obj_Chronian::KeepUpWith(const Instance& character) {
  const double distance = DistanceTo(character);
  // At a distance of 500, one that is already lost stays lost, since 500 is over 400, while one
  // that still follows goes on, since 500 is under 600.
  const double followDist = tooFar ? kFoundAt : kLostAt;
  if (distance >= followDist) {
    // `tooFar` changes even when CallOut stays silent. No new goal is set here, so it strolls
    // round the last point it headed for.
    if (!std::exchange(tooFar, true)) CallOut(kLost);
    return;
  }
  if (std::exchange(tooFar, false)) CallOut(kFound);
  // The goal lies 100 from the character, on the Chronian's own side, so it does not walk through
  // the character.
  if (distance > kStraggling) HeadFor(character.Position() + Polar(kAtHeel, character.DirectionTo(*this)));
}

void obj_Chronian::Board() {
  // The draw from 0 to 2 is rounded, so there are 1 to 3 relics, and 2 come up about half the
  // time.
  const int relics = 1 + RoundToInt(TheRandom().Real(2));
  for (int i = 0; i < relics; ++i) TheState().NoteFoundAddon(ItemType::Ranged, 1);
  if (HudBase* hud = TheStage().GUI.Get()) hud->gottenAddons += relics;
  ++TheState().ChroniansInShip;
  PlayEffect(snd_ChronianBoard, kTopPriority, Position());
  Say(kFarewells);
  AddScore(TheState(), ScoreKind::ChronianRescued);
  // Removal comes last, because the sound and the farewell still need the Chronian in its place.
  Remove();
}

void obj_Chronian::HeadFor(Vec2 point) {
  // Setting the home and the goal to the same point is what tells Walk to use full speed.
  home_ = point;
  X = point.x;
  Y = point.y;
}

// It hurries home, and strolls anywhere else.
void obj_Chronian::Walk() {
  const Vec2 goal{X, Y};
  if (Distance(Position(), goal) >= kArrived) {
    engine::SteerToward(TheWorld(), *this, goal, goal == home_ ? spd : spdMod);
    angle = Rotate(angle, direction, kTurn);
    return;
  }
  // This is drawn in a statement of its own, because C++ does not fix the order of two draws
  // within one argument list.
  const double distance = TheRandom().Real(kStrollRadius);
  const Vec2 next = home_ + Polar(distance, TheRandom().Real(360));
  X = next.x;
  Y = next.y;
  spdMod = TheRandom().Real(spd);
}

void obj_Chronian::Say(std::span<const Line> lines) {
  Talk(*this, Situation::Remark, std::string(TheRandom().PickFrom(lines)));
}

}  // namespace kelvoran
