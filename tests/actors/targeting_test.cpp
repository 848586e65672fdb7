/*
 * Checks which enemy a searcher picks, what blocks its sight and how an alarm brings an army. The
 * tests open an EmptyRoom, place targets at chosen coordinates and call the function under test
 * directly. The choice of enemy is pinned twice, by a table of small scenes and by comparing the
 * search with a plain walk over a random crowd. The alarm test puts a recording fake behind the
 * game's army calls. World, game and state are global, so a loop that stays in one room has to
 * remove what it placed before the next pass.
 */
#include "actors/ai/targeting.h"

#include <gtest/gtest.h>

#include <functional>

#include "actors/ai/army_calls.h"
#include "actors/ai/sight.h"
#include "actors/droid/droid.h"
#include "actors/terrain/place_to_hide.h"
#include "range_target.h"

namespace kelvoran {
namespace {

using Actor = obj_AliveParent;

obj_PlaceToHideCircle& PlantBush(Vec2 at, double radius) {
  return TheWorld().Create<obj_PlaceToHideCircle>(at, SceneryLook{spr_Brush, 2 * radius});
}

TEST(Targeting, ChoosesBetweenANearAndAFarEnemy) {
  enum class Choice { Near, Far, Neither };
  using enum Choice;
  struct Case {
    const char* name;
    std::function<void(Actor& me, Actor& near, Actor& far)> arrange;
    Choice choice;
  };
  // The scene before any change has near at 200 and far at 300, both hostile, so the first case,
  // which alters nothing, yields near. The coordinates 119 and 521 are centres, while the planet
  // search measures to the target's rim, so the limits being tested lie a little lower.
  const std::vector<Case> cases{
      {"the nearer", [](Actor&, Actor&, Actor&) {}, Near},
      {"priority first", [](Actor&, Actor&, Actor& far) { far.priority = 6; }, Far},
      {"priority out of range", [](Actor&, Actor&, Actor& far) { far.priority = 6, far.y = 521; }, Near},
      {"priority 0", [](Actor&, Actor& near, Actor& far) { near.priority = far.priority = 0; }, Neither},
      {"a tie keeps the older", [](Actor&, Actor& near, Actor&) { near.x = 300; }, Far},
      {"not hostile", [](Actor&, Actor& near, Actor&) { near.faction = kEggFaction; }, Far},
      {"unattackable", [](Actor&, Actor& near, Actor&) { near.canBeAttacked = false; }, Far},
      {"stealthy", [](Actor& me, Actor& near, Actor&) { near.stealthed[me.faction] = true; }, Far},
      {"in a bush", [](Actor&, Actor& near, Actor&) { near.hidden = true; }, Far},
      {"sated", [](Actor& me, Actor&, Actor&) { me.hunger = 0; }, Neither},
      {"sated but crowded", [](Actor& me, Actor& near, Actor&) { me.hunger = 0, near.x = 119; }, Near},
      {"sated but hunted", [](Actor& me, Actor&, Actor& far) { me.hunger = 0, far.objective = &me; }, Far},
      {"hungry for flesh",
       [](Actor& me, Actor& near, Actor&) {
         // With hunger above 0 the preference decides. Near is Tech and too far off to count as
         // crowding, so it is passed over although it is closer.
         me.hunger = 1;
         me.enemyTypePreference = ResearchType::Bio;
         near.researchType = ResearchType::Tech;
       },
       Far},
      {"peaceful",
       [](Actor& me, Actor& near, Actor& far) {
         // A neutral searcher leaves alone other neutrals, which rules out far, and those with
         // hunger 0, which rules out near. Hunting the searcher does not lift this rule.
         me.neutral = far.neutral = true;
         near.hunger = 0;
         near.objective = &me;
       },
       Neither},
  };

  EmptyRoom room(rm_Planet);
  for (const Case& c : cases) {
    auto& me = PlaceTarget({0, 0}, kPlayerFaction);
    // Far has to be created before near. In the tie case both are 300 away, and the first one
    // created wins.
    auto& far = PlaceTarget({0, 300}, kEmpireFaction);
    auto& near = PlaceTarget({200, 0}, kEmpireFaction);
    c.arrange(me, near, far);
    EXPECT_EQ(NearestEnemy(me), c.choice == Near ? &near : c.choice == Far ? &far : nullptr) << c.name;
    // The room serves all cases, so actors left here would be candidates in the next one.
    TheWorld().RemoveAll<Actor>();
  }
}

TEST(Targeting, OnlySpaceCountsTheSearchersOwnSize) {
  // The searcher's radius is 100 and the target's centre is 350 away. Space takes off both sizes,
  // leaving less than 250, which is within 300. The planet takes off the target's size alone, and
  // that still leaves 300 or more.
  for (const Room& place : {rm_Space, rm_Planet}) {
    EmptyRoom room(place);
    auto& me = PlaceTarget({0, 0}, kPlayerFaction, 100);
    PlaceTarget({350, 0}, kEmpireFaction);
    EXPECT_EQ(NearestEnemy(me, me.Position(), 300) != nullptr, place == rm_Space);
  }
}

// Every actor in creation order, by the rules of the search, as the search must choose.
Actor* NearestEnemyOfAll(const Searcher& me, Vec2 from, double maxDist) {
  const bool inSpace = InRoom(rm_Space);
  Actor* best = nullptr;
  int bestPriority = 0;
  double bestDist = maxDist;
  for (auto& actor : TheWorld().All<Actor>()) {
    // Priority comes before distance: once a candidate of priority 6 is held, those of 5 are
    // dropped however near they are.
    if (&actor == &me.body || !actor.canBeAttacked || actor.priority <= 0 || actor.priority < bestPriority)
      continue;
    const Relation relation = GetAlliance(TheState().Alliance, actor.faction, me.faction);
    if (relation != Relation::Hostile || actor.stealthed[me.faction]) continue;
    const double distance = inSpace ? me.body.EdgeDistanceTo(actor) : DistanceToRim(from, actor);
    // A higher priority is measured against the full range again. With maxDist 500, priority 6 at
    // 400 replaces priority 5 at 50. Equal priority must be strictly nearer, so of two twins the
    // older stays.
    if (!(distance < (actor.priority == bestPriority ? bestDist : maxDist))) continue;
    const bool isToItsTaste = !me.enemyTypePreference || *me.enemyTypePreference == actor.researchType;
    // Hunger below 0 accepts anyone and above 0 accepts what suits the taste. At 0 the actor must
    // be hunting the searcher or be closer than 100.
    const bool appetite =
        me.hunger < 0 || actor.objective == &me.body || distance < 100 || (me.hunger > 0 && isToItsTaste);
    if (!appetite || (me.neutral && (actor.neutral || actor.hunger == 0))) continue;
    // Sight does not count in space. OnSight can also clear a target's stealth on touch, but those
    // stealthed from this faction were dropped above.
    if (!inSpace && !OnSight(me, actor)) continue;
    best = &actor;
    bestPriority = actor.priority;
    bestDist = distance;
  }
  return best;
}

// A crowd of all sizes and sides, some twins standing on the same spot, and bushes on the planet.
TEST(Targeting, TheSearchChoosesAsAWalkOverEveryActorWould) {
  for (const Room& place : {rm_Space, rm_Planet}) {
    SCOPED_TRACE(place.name);
    EmptyRoom room(place);
    // The seed is fixed, so a failing search turns up again on the next run.
    Random random(7);
    std::vector<Actor*> crowd;
    for (int i = 0; i < 160; ++i) {
      // The first actor has none before it to copy. A twin takes over both place and width, so its
      // distance is exactly equal and the creation order has to decide.
      const bool twin = i > 0 && random.Whole(0, 7) == 0;
      const Vec2 at =
          twin ? crowd.back()->Position() : Vec2{random.Real(-2000, 2000), random.Real(-2000, 2000)};
      const double radius = twin ? crowd.back()->HalfWidth() : random.Pick({3.0, 20.0, 60.0, 150.0});
      auto& actor = PlaceTarget(at, random.Pick({kPlayerFaction, kEmpireFaction, kEggFaction}), radius);
      actor.priority = random.Pick({0, 5, 5, 5, 6});
      actor.canBeAttacked = random.Whole(0, 9) != 0;
      actor.stealthed[kEmpireFaction] = random.Whole(0, 7) == 0;
      actor.hunger = random.Pick({-1.0, 0.0, 1.0, 1.0});
      actor.neutral = random.Whole(0, 5) == 0;
      actor.researchType = random.Pick({ResearchType::Bio, ResearchType::Tech});
      if (random.Whole(0, 9) == 0) actor.enemyTypePreference = ResearchType::Bio;
      // An inactive actor stays in the crowd and may still be drawn as the searcher.
      if (random.Whole(0, 15) == 0) actor.SetActive(false);
      crowd.push_back(&actor);
    }
    for (int i = 0; place == rm_Planet && i < 40; ++i) {
      PlantBush({random.Real(-2000, 2000), random.Real(-2000, 2000)}, random.Real(20, 120));
    }
    for (int search = 0; search < 400; ++search) {
      const Actor& me = *crowd[random.Whole(0, static_cast<int>(crowd.size()) - 1)];
      // The starting point is moved off the body to catch a search that mixes up the two. In space
      // the walk above measures from the body and ignores this point.
      const Vec2 from = me.Position() + Vec2{random.Real(-200, 200), random.Real(-200, 200)};
      const double maxDist = random.Pick({150.0, 500.0, 750.0, 1500.0});
      ASSERT_EQ(NearestEnemy(me, from, maxDist), NearestEnemyOfAll(me, from, maxDist)) << "search " << search;
    }
  }
}

TEST(Sight, ABushBlocksOnlyWhatItCoversWhole) {
  struct Case {
    const char* name;
    Vec2 bush;
    bool seen;
  };
  EmptyRoom room(rm_Planet);
  auto& me = PlaceTarget({0, 0}, kPlayerFaction);
  auto& target = PlaceTarget({400, 0}, kEmpireFaction);
  // The bush has radius 60. At x 200 it hides the target; moved 55 aside it reaches 5 past the
  // line of sight, so one edge shows. At 440 it spans 380 to 500 and covers the target's centre at
  // 400, while at 480 it begins at 420, behind that centre.
  for (const Case& c : {Case{"between", {200, 0}, false}, Case{"one side shows", {200, 55}, true},
                        Case{"the watcher's own", {75, 0}, true}, Case{"behind the target", {480, 0}, true},
                        Case{"over the target", {440, 0}, false}, Case{"at the back", {-200, 0}, true}}) {
    auto& bush = PlantBush(c.bush, 60);
    EXPECT_EQ(OnSight(me, target), c.seen) << c.name;
    bush.Remove();
  }
}

TEST(Sight, ComingCloseFindsTheHiddenAndTouchingExposesThem) {
  EmptyRoom room(rm_Planet);
  auto& me = PlaceTarget({0, 0}, kPlayerFaction);
  auto& target = PlaceTarget({91, 0}, kEmpireFaction);
  target.hidden = true;
  target.SetStealth(1);
  EXPECT_FALSE(OnSight(me, target));
  // Two units closer is enough to see through both hiding and stealth, yet the stealth flag stays
  // set. It takes contact, at 49, to clear it, and then for the watcher's faction alone.
  target.x = 89;
  EXPECT_TRUE(OnSight(me, target));
  EXPECT_TRUE(target.stealthed[kPlayerFaction]);
  target.x = 49;
  EXPECT_TRUE(OnSight(me, target));
  EXPECT_FALSE(target.stealthed[kPlayerFaction]);
  EXPECT_TRUE(target.stealthed[kPodFaction]);
}

TEST(Sight, TheDroidOpensABushForThePlayerAlone) {
  EmptyRoom room(rm_Planet);
  auto& player = PlaceTarget<obj_Player>({100, 100}, kPlayerFaction);
  auto& enemy = PlaceTarget({500, 100}, kEmpireFaction);
  auto& bush = PlantBush({300, 100}, 60);
  // Nothing steps this room, so the bush's end step, which works out its transparency, is called
  // by hand.
  bush.OnEndStep();
  EXPECT_FALSE(bush.transparent);
  EXPECT_FALSE(OnSight(player, enemy));

  TheWorld().Create<obj_rUrivoParent>({100, 100}).scannedBush = &bush;
  bush.OnEndStep();
  EXPECT_TRUE(bush.transparent);
  EXPECT_TRUE(OnSight(player, enemy));
  // With the enemy as the watcher the same transparent bush still blocks.
  EXPECT_FALSE(OnSight(enemy));
}

struct Fleet : Pursuer {
  void AppearAt(Vec2 at, double heading) override { arrival = {at, heading}; }
  // Empty until AppearAt is called, so it tells a fleet that was placed from one that was merely
  // created.
  std::optional<std::pair<Vec2, double>> arrival;
};

struct Forces : ArmyCalls {
  bool HasSatellite() override { return satellite; }
  std::vector<Pursuer*> SpaceArmies() override {
    return army ? std::vector<Pursuer*>{&*army} : std::vector<Pursuer*>{};
  }
  std::vector<Pursuer*> RodiderozFleets() override { return {}; }
  // Creating again would replace the fleet and wipe its recorded arrival, which the test would
  // notice.
  void CreateSpaceArmy(Vec2 /*at*/) override { army.emplace(); }
  bool HasArmyOnPlanet() override { return landed.has_value(); }
  void CreateArmyOnPlanet(bool alreadyThere) override { landed = alreadyThere; }

  bool satellite = false;
  std::optional<Fleet> army;
  // Holds the argument of the latest landing, and is empty when there was none.
  std::optional<bool> landed;
};

TEST(Alarms, TheArmyNeedsASatelliteOrForceAndComesOnce) {
  EmptyRoom room;
  Forces forces;
  TheGame().upper.armies = &forces;
  PlaceTarget<obj_Player>({500, 0}, kPlayerFaction);

  CallArmy({1, 2});
  EXPECT_FALSE(forces.army);
  CallArmy({500, 650}, true, true);
  ASSERT_TRUE(forces.army);
  EXPECT_EQ(forces.army->arrival, std::pair(Vec2{500, 650}, 90.0));
  EXPECT_EQ(forces.army->lastSeenX, 500);

  forces.satellite = true;
  CallArmy({1, 2});
  EXPECT_EQ(forces.army->lastSeenX, 1);
  // The second call updates where the player was last seen but neither creates nor moves the
  // fleet.
  EXPECT_EQ(forces.army->arrival->first, (Vec2{500, 650}));

  SetArmyOnPlanet();
  SetArmyOnPlanet(true);
  // The second call would have stored true. An empty optional does not equal false either, so this
  // shows that exactly the first call got through.
  EXPECT_EQ(forces.landed, false);
  EXPECT_TRUE(TheState().ArmyOnPlanet);
}

}  // namespace
}  // namespace kelvoran
