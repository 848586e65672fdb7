/*
 * A field creates its mines and keeps a string with one character for each place, '1' for a mine
 * that stands and '0' for one that is gone. A mine that is destroyed reports its place through
 * LoseMine, which also marks the string for saving. The field queues the string on a save, on
 * leaving a room that is not kept, and on its own removal.
 */
#include "planet/sites/mine_field.h"

#include "actors/combat/tiers.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/explosion.h"
#include "planet/level/planet_controller.h"

namespace kelvoran {
namespace {

constexpr int kFewestMines = 5;
constexpr int kMostMines = 20;
constexpr double kFieldRadius = kSquareSide / 2;
constexpr char kStanding = '1';
constexpr char kGone = '0';

constexpr int kBlastSlot = 0;

}  // namespace

obj_PlanetMineField::obj_PlanetMineField(const PlanetLayout& layout, int fieldIndex, double seed)
    : coordenates(SquareKey(layout.coordenates, layout.mineFields.at(fieldIndex).square)),
      mineString(layout.mineFields.at(fieldIndex).mineString) {
  index = fieldIndex;
  squareSeed = seed;
}

void obj_PlanetMineField::OnCreate() {
  SiteMarker::OnCreate();
  // A generator of its own, started from the square's seed, gives the field the same number of
  // mines each time.
  Random random(squareSeed);
  const int mineTotal = random.Whole(kFewestMines, kMostMines);
  // Places already marked keep their mark, and places beyond the end of the string start as
  // standing.
  mineString.resize(mineTotal, kStanding);
  for (int place = 0; place < mineTotal; ++place) {
    const Vec2 at = DrawPlace(random);
    if (mineString[place] == kGone) continue;
    auto& mine = TheWorld().Create<obj_PlanetMine>(at);
    mine.field = this;
    // This is the place in the string, not in `mob`, which skips the places that are gone.
    mine.index = place;
    mob.emplace_back(&mine);
  }
}

void obj_PlanetMineField::OnSecureSave() { QueueChanges(); }

void obj_PlanetMineField::OnRoomEnd() {
  if (!TheWorld().IsRoomKept()) QueueChanges();
}

void obj_PlanetMineField::OnRemove() {
  SiteMarker::OnRemove();
  QueueChanges();
  obj_PlanetController* level = FindPlanetController();
  // A field built later from this layout reads its string there, so the losses are written back
  // whether or not they were queued.
  if (level != nullptr) level->layout.mineFields.at(*index).mineString = State();
}

void obj_PlanetMineField::LoseMine(int place) {
  mineString.at(place) = kGone;
  saveMineString = true;
}

// Within the field, and so far from every mine that neither's blast reaches the other.
Vec2 obj_PlanetMineField::DrawPlace(Random& random) const {
  // Points are drawn in a square and those outside the circle are thrown away, which spreads them
  // evenly. The loop has no other way out, so more mines or a wider blast must still fit in the
  // field.
  while (true) {
    const double across = random.Real(-kFieldRadius, kFieldRadius);
    const Vec2 offset{across, random.Real(-kFieldRadius, kFieldRadius)};
    if (engine::Length(offset) > kFieldRadius) continue;
    const Vec2 point = Position() + offset;
    const auto* nearest = TheWorld().Nearest<obj_PlanetMine>(point);
    if (nearest == nullptr || Distance(point, nearest->Position()) >= 2 * obj_PlanetMine::radius)
      return point;
  }
}

std::string obj_PlanetMineField::State() const {
  // "0000" becomes the mark of a destroyed field, while "0100" is kept as it is.
  return mineString.find_first_not_of(kGone) == std::string::npos ? std::string(kMineFieldDestroyed)
                                                                  : mineString;
}

void obj_PlanetMineField::QueueChanges() const {
  // A field that has lost no mine adds nothing to the save.
  if (saveMineString) TheState().changes.planetMineFields.push_back({coordenates, State()});
}

obj_PlanetMine::obj_PlanetMine() {
  SetSprite(spr_Mine, 50);
  alpha = 0.5;
  partsSpr = spr_MineParts;
  partsSnd = snd_Parts;
  faction = kEmpireFaction;
  SetResearchKind(TechKind::Mine);
  Power = 1;
  hp = maxHp = 5;
  alive = canCollide = false;
  haunterResist = unarmed = true;
  perception = 0;
  viewAngle = 360;
  SetStealth(2);
  slot[kBlastSlot].dmg = slot[kBlastSlot].push = 50;
}

void obj_PlanetMine::OnCreate() {
  obj_EnemyParent::OnCreate();
  // Only the damage is scaled; the push stays at 50.
  if (TheState().GameMode == PlayMode::Training) slot[kBlastSlot].dmg *= kTrainingFactor;
}

void obj_PlanetMine::OnStep() {
  obj_EnemyParent::OnStep();
  // The test for feet goes through every actor, so it comes last and runs only when Tick lets it.
  if (IsRemoved() || !checkTime.Tick() || !IsTroddenOn()) return;
  // OnRemove sets off the blast only at 0 hp, so this has to come before Remove.
  hp = 0;
  Remove();
}

void obj_PlanetMine::OnDraw(Canvas& canvas) {
  obj_EnemyParent::OnDraw(canvas);
  isOnView = OnView(*this);
  if (isOnView && !stealthed[kPlayerFaction]) DrawSelf(canvas);
}

void obj_PlanetMine::OnRemove() {
  obj_EnemyParent::OnRemove();
  // A mine removed with hp left neither explodes nor counts as lost.
  if (hp > 0) return;
  if (obj_PlanetMineField* owner = field.Get()) owner->LoseMine(index);
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    // An actor is hit as soon as its edge is within the radius. Unlike the trigger, this loop
    // tests no faction.
    if (DistanceTo(actor) < radius + actor.HalfWidth()) DoDamage(actor, kBlastSlot);
  }
  Explosion(Position(), radius);
}

bool obj_PlanetMine::IsTroddenOn() const {
  for (const auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.faction == faction || actor.ethereal || actor.invulnerable) continue;
    // The trigger reaches half as far as the blast, so whoever sets it off is well inside: at a
    // half-width of 25, that is `radius / 2 + 25` against `radius + 25`.
    if (DistanceTo(actor) < radius / 2 + actor.HalfWidth()) return true;
  }
  return false;
}

}  // namespace kelvoran
