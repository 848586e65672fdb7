/*
 * Moves, collides and breaks asteroids. OnCreate rolls size, heading and crystal, and the first
 * full OnStep calls SetUp, which derives speed, life and damage from them, so a creator can still
 * change the scale or set the field in between. After that a step turns the rock, collides it,
 * steers it back to its ring and breaks it below half its life. Split clears the set flag, so both
 * halves go through SetUp again at their new scale.
 */
#include "space/fields/asteroid.h"

#include <vector>

#include "actors/combat/collisions.h"
#include "actors/combat/tiers.h"
#include "actors/pickups/drops.h"
#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/geometry.h"
#include "engine/runtime/solids.h"
#include "space/fields/fields.h"
#include "space/level/surroundings.h"

namespace kelvoran {
namespace {

// Each at scale 1.
constexpr double kLife = 150;
constexpr double kCollisionDamage = 25;
// A smaller one breaks for good.
constexpr double kLeastSplitScale = 0.2;
constexpr double kTopDrift = 300 / kSecond;

bool HoldsCrystal() { return TheRandom().Pick({true, false, false}); }

}  // namespace

obj_Asteroid::obj_Asteroid() {
  sprite = spr_Asteroid;
  solid = true;
  faction = kAsteroidFaction;
  neutral = true;
  priority = 0;
  haunterResist = true;
  alive = false;
  hunger = 0;
  armor = 5;
}

void obj_Asteroid::OnCreate() {
  obj_AliveParent::OnCreate();
  Random& random = TheRandom();
  direction = random.Real(360);
  crystal = HoldsCrystal();
  // A rock that holds crystal has two chances in three of orbiting shards, another one in three.
  orbitingCrystal = random.Pick({true, crystal, false});
  scale = 0.3 + random.Real(1);
}

void obj_Asteroid::OnStep() {
  if (IsLeftBehind(*this)) {
    Vanish();
    return;
  }
  angle += bodyRotation;
  // Clearing this in each step keeps a stun from building up on a rock.
  stunned = 0;
  if (!set) SetUp();
  Collide();
  KeepToRing();
  ShowDamageNumbers();
  if (hp < maxHp / 2) Break();
}

void obj_Asteroid::OnDraw(Canvas& canvas) {
  isOnView = OnView(*this);
  if (isOnView) DrawSelf(canvas);
}

void obj_Asteroid::SetUp() {
  Random& random = TheRandom();
  set = true;
  bodyRotation = random.Real(-60, 60) / kSecond;
  frame = random.Whole(sprite.frames - 1);
  // A rock in a field drifts at up to kTopDrift, a stray at one to two times that. The field must
  // therefore be set before the first step.
  speed = (field.IsSet() ? 0 : kTopDrift) + random.Real(kTopDrift);
  // Small rocks turn back faster: 3 degrees a step at scale 0.3, but 0.5 at scale 1.3.
  rotation = 2.5 * (1.5 - scale);
  SetScale(scale);
  baseSpriteWidth = Width();
  SetMass();

  const double strength = scale * (TheState().GameMode == PlayMode::Training ? kTrainingFactor : 1);
  // Outside training a rock of scale 1 has 150 life and breaks below 75; its halves of scale 0.5
  // then start with 75 each.
  hp = maxHp = kLife * strength;
  slot[kBodySlot].dmg = kCollisionDamage * strength;
  if (orbitingCrystal) ShedCrystals();
}

void obj_Asteroid::ShedCrystals() {
  Random& random = TheRandom();
  for (int left = 1 + random.Whole(4 * scale); left > 0; --left) {
    Vec2 at = Position();
    at.x += random.Real(-HalfWidth(), HalfWidth());
    at.y += random.Real(-HalfWidth(), HalfWidth());
    const double worth = 1 + Round(random.Real(1));
    auto& shard = TheWorld().Create<obj_CrystalDropOrbiting>(at, worth, *this);
    // The size shows the worth, whatever the sprite's width: a shard worth 1 is 11 wide, one worth
    // 2 is 12.
    shard.SetBaseScale(10.0 / shard.sprite.width * (1 + 0.1 * worth));
  }
}

// Only the bodies within reach can touch it, taken in creation order, and rocks pass through each other, so
// that the others of a field are not even met. A collision pushes bodies apart and may destroy or make some,
// so after each the neighbours are looked for again, among those that come later and were there when the walk
// began.
void obj_Asteroid::Collide() {
  const double halfWidth = HalfWidth();
  auto& world = TheWorld();
  const auto near = [&] {
    return world.AroundOnly<obj_AliveParent, &IsNoAsteroid>(Rect::Around(Position(), 0, 0).Grown(halfWidth));
  };
  const auto last = world.NewestId();
  std::vector<obj_AliveParent*> others = near();
  for (std::size_t next = 0; next < others.size(); ++next) {
    obj_AliveParent& other = *others[next];
    if (!other.IsInPlay() || !other.canCollide) continue;
    const double touching = halfWidth + other.HalfWidth();
    if (DistanceSquared(Position(), other.Position()) > touching * touching) continue;
    SpaceCollision(*this, other);
    if (TheStage().MainPlayer == &other) ShakeFrom(other.DirectionTo(*this));
    const auto after = other.Id();
    others = near();
    std::erase_if(others,
                  [&](const obj_AliveParent* later) { return later->Id() <= after || later->Id() > last; });
    // The loop's increment wraps this largest value round to 0, so the walk starts again at the
    // head of the fresh list.
    next = static_cast<std::size_t>(-1);
  }
}

void obj_Asteroid::KeepToRing() {
  const obj_AsteroidField* ring = field.InPlay();
  if (ring == nullptr) return;
  if (ring->Holds(Position(), -HalfWidth())) {
    // Back inside, the old heading is dropped, so that the next time it strays a new one is
    // rolled.
    newDir.reset();
    return;
  }
  // The heading is rolled once for each time it strays; a new roll in each step would make the
  // rock jitter instead of turning.
  if (!newDir) {
    // Past the outer edge it heads for the centre, give or take 60 degrees. Too close in, it takes
    // a heading 90 to 270 degrees off the centre, which leads outwards.
    const bool outside = DistanceTo(*ring) >= ring->radius - HalfWidth();
    newDir = DirectionTo(*ring) + (outside ? TheRandom().Real(-60, 60) : TheRandom().Real(90, 270));
  }
  direction = Rotate(direction, *newDir, rotation);
}

void obj_Asteroid::Break() {
  // The field is worn by the life lost, 80 for a rock with 70 left of 150. This has to come before
  // Split, which overwrites maxHp.
  if (obj_AsteroidField* ring = field.InPlay()) ring->Wear(maxHp - hp);
  if (crystal) {
    for (int left = RoundToInt(10 * scale + TheRandom().Real(10 * scale)); left > 0; --left) {
      Drop(DropKind::Crystal, 1 + Round(TheRandom().Real(5)), Position());
    }
  }
  Explosion(Position(), 0.4 * HalfWidth(), kWhite, 1, "Crack");
  // A rock of scale 0.3 splits into halves of 0.15, and those are below the limit and break for
  // good.
  if (scale < kLeastSplitScale) {
    hp = 0;
    Remove();
  } else {
    Split();
  }
}

void obj_Asteroid::Split() {
  set = false;
  maxHp = hp;
  scale /= 2;
  // The flag, life and scale are changed before the copy, so the twin takes them over and sets
  // itself up in its own first step.
  obj_Asteroid& twin = TheWorld().Copy(*this);
  const double heading = TheRandom().Real(360);
  const Vec2 apart = Polar(HalfWidth() / 2, heading);
  MoveBy(apart);
  twin.MoveBy(-apart);
  FlyApart(heading);
  twin.FlyApart(heading - 180);
}

void obj_Asteroid::FlyApart(double heading) {
  direction = heading;
  MoveOutOfSolids(TheWorld(), *this, heading, 100);
  // Both halves roll anew, so a piece can hold crystal even if the whole rock held none.
  crystal = HoldsCrystal();
}

void obj_Asteroid::Vanish() {
  // A rock left behind takes its orbiting shards with it. Unlike Break, this drops nothing, shows
  // no explosion and does not wear the field.
  if (orbitingCrystal) {
    for (auto& shard : TheWorld().All<obj_CrystalDropOrbiting>()) {
      if (shard.asteroid == this) shard.Remove();
    }
  }
  Remove();
}

}  // namespace kelvoran
