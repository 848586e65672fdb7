// One voyage through the whole game, from the title and by input: a new game, a fight, a landing, a mined
// deposit, the beam home with its research, a crafted weapon and a learned ability, the take-off, a wormhole
// dive, a warp-jump, a death and its respawn, and the game continued after the program starts again.

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/items/crafting_templates.h"
#include "actors/pickups/crystal_concentration.h"
#include "actors/pickups/drops.h"
#include "core/respawn.h"
#include "home/maps/sector/sector_map_controller.h"
#include "planet/level/planet_controller.h"
#include "planet/player/character.h"
#include "planet/player/landed_ship.h"
#include "progression/abilities/ability_node.h"
#include "space/bodies/planet.h"
#include "space/bodies/wormhole.h"
#include "space/formations/squadrons.h"
#include "space/player/ship.h"
#include "space/ships/enemy_ship.h"
#include "space/ships/ship_kinds.h"
#include "support/gear.h"
#include "support/maps.h"
#include "support/piloting.h"
#include "worldgen/sector.h"

namespace kelvoran {
namespace {

// Enough for a screen just reached to have opened.
constexpr int kOpened = 2;

constexpr Vec2 kNowhere{470, 540};
constexpr int kFade = 26;
constexpr int kAxe = 14;
constexpr Vec2 kBackArrow{1845, 75};
constexpr Vec2 kWarpButton{125, 35};

void Hit(Driver& game, std::string_view text) { ASSERT_TRUE(game.TapText(text)) << text; }

bool Shows(Driver& game, std::string_view text, int frames = 10 * kSecond) {
  return game.StepUntil([&] { return game.Sees(text); }, frames);
}

bool Arrived(const Room& room) {
  return InRoom(room) && TheStage().MainPlayer.IsInPlay() && !Pilot().beaming;
}

// Out of the wormhole or off the planet, free to fly, and with the HUD back.
bool Floating() {
  const auto* ship = TheStage().MainPlayer.Get()->As<obj_Ship>();
  return Arrived(rm_Space) && ship != nullptr && ship->flight == Flight::Floating &&
         TheStage().GUI.IsInPlay();
}

void LetGo(Driver& game) {
  game.Release();
  for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) game.SetKey(key, false);
  game.Step();
}

// Goes within `reach` of its rim, and keeps the trigger down on it. False if it outlasts the time.
bool Hunt(Driver& game, Handle<obj_AliveParent> target, double reach, int maxFrames) {
  const auto hunt = [&] {
    const obj_AliveParent* enemy = target.InPlay();
    const Vec2 way = enemy != nullptr ? enemy->Position() - Pilot().Position() : Vec2{};
    const bool far = enemy != nullptr && Pilot().EdgeDistanceTo(*enemy) > reach;
    game.SetKey(Key::Left, far && way.x < -reach / 3);
    game.SetKey(Key::Right, far && way.x > reach / 3);
    game.SetKey(Key::Up, far && way.y < -reach / 3);
    game.SetKey(Key::Down, far && way.y > reach / 3);
    if (enemy != nullptr) game.Press(DisplaySize() / 2 + Polar(200, Pilot().DirectionTo(*enemy)));
    return enemy == nullptr;
  };
  const bool done = game.StepUntil(hunt, maxFrames);
  LetGo(game);
  return done;
}

// Flies or walks over every drop near by, the nearest first. A drop may be gathered by another, and go.
void GatherAll(Driver& game, int maxFrames) {
  Handle<obj_DropParent> drop;
  const auto gather = [&] {
    if (drop.InPlay() == nullptr) {
      obj_DropParent* nearest = TheWorld().Nearest<obj_DropParent>(Pilot().Position());
      if (nearest == nullptr || Pilot().DistanceTo(*nearest) > 3000) return true;
      drop = nearest;
    }
    const Vec2 way = drop.Get()->Position() - Pilot().Position();
    game.SetKey(Key::Left, way.x < -15);
    game.SetKey(Key::Right, way.x > 15);
    game.SetKey(Key::Up, way.y < -15);
    game.SetKey(Key::Down, way.y > 15);
    return false;
  };
  game.StepUntil(gather, maxFrames);
  LetGo(game);
}

// A planet of the present sector with crystal in it.
const obj_Planet* RichPlanet() {
  Random random;
  const SectorDescription system = GenerateSector({.SEED = TheState().SEED, .mode = TheState().GameMode},
                                                  TheState().CurrentSector(), random);
  for (const PlanetDescription& described : system.planets) {
    if (described.fill.crystalDeposit <= 0) continue;
    for (const auto& planet : TheWorld().All<obj_Planet>()) {
      if (planet.planetIndex == described.planetIndex && !planet.moonIndex) return &planet;
    }
  }
  return nullptr;
}

TEST(Walk, OneVoyageFromTheTitleAndBack) {
  Driver game;
  game.Step();
  game.Tap(kNowhere);
  game.Step(kFade);
  Hit(game, "NEW GAME");
  Hit(game, "Exploration");
  Hit(game, "Exploration");
  Hit(game, "ENTER");
  Hit(game, "#OFF");
  ASSERT_TRUE(game.StepUntil([] { return !TheStage().OnTitleScreen && Arrived(rm_Space); }, 20 * kSecond));
  ASSERT_EQ(TheState().GameMode, PlayMode::Exploration);
  ASSERT_FALSE(TheState().Permadeath);
  // The ship comes out of the first sector's wormhole.
  game.Step(kSecond);
  ASSERT_TRUE(game.StepUntil(Floating, 10 * kSecond));

  // A fight: an Empire ship shot down, its wreck gathered.
  {
    SCOPED_TRACE("fight");
    const double scrapBefore = TheState().UnprocessedScrap;
    // A veteran's hull: the new ship alone would not outlast the fight.
    Pilot().invulnerable = true;
    auto& enemy = CreateShip(Pilot().Position() + Vec2{700, 0}, ShipKind::Blade);
    // The new ship's only weapon is its fist, of short reach.
    ASSERT_TRUE(Hunt(game, &enemy, 100, 60 * kSecond));
    ASSERT_TRUE(Arrived(rm_Space));
    GatherAll(game, 30 * kSecond);
    EXPECT_GT(TheState().UnprocessedScrap, scrapBefore);
  }

  // A landing on the nearest planet, by a tap on it from above.
  {
    SCOPED_TRACE("land");
    // A blade from earlier voyages: bare fists would be at a deposit for minutes.
    Give(EquipmentSlot::RightWeapon, Design("Machete", 20));
    const obj_Planet* rich = RichPlanet();
    ASSERT_NE(rich, nullptr) << "No planet here has crystal";
    const obj_Planet& planet = *rich;
    Pilot().MoveTo(planet.Position() + Vec2{planet.HalfWidth() + 500, 0});
    ASSERT_TRUE(SteerTo(game, planet, planet.HalfWidth() / 2));
    Point(game, planet.Position());
    ASSERT_TRUE(game.StepUntil([] { return Arrived(rm_Planet); }, 30 * kSecond));
    Pilot().invulnerable = true;
  }

  // A crystal deposit beside the landing, broken open and gathered.
  {
    SCOPED_TRACE("mine");
    const double crystal = TheState().Crystal;
    // Beside the planet's first deposit: the walk there skipped.
    const auto& chunks = TheWorld().First<obj_PlanetController>()->layout.chunks;
    const auto chunk =
        std::ranges::find_if(chunks, [](const CrystalChunk& each) { return each.crystalAmmount > 0; });
    ASSERT_NE(chunk, chunks.end());
    Pilot().MoveTo(chunk->Position() + Vec2{300, 0});
    obj_CrystalConcentration* deposit = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] {
          deposit = TheWorld().Nearest<obj_CrystalConcentration>(Pilot().Position());
          return deposit != nullptr && Pilot().DistanceTo(*deposit) < 1500;
        },
        5 * kSecond));
    ASSERT_TRUE(Hunt(game, deposit, 30, 60 * kSecond));
    GatherAll(game, 30 * kSecond);
    EXPECT_GT(TheState().Crystal, crystal);
  }

  // The beam home, to the research screen, which turns the wreck into knowledge.
  {
    SCOPED_TRACE("research");
    game.Tap(FindHud()->layout.ulvarinIcon);
    ASSERT_TRUE(game.StepUntil([] { return InRoom(rm_Research); }, 10 * kSecond));
    EXPECT_TRUE(Shows(game, "Progress Saved!"));
    EXPECT_EQ(TheState().UnprocessedScrap, 0);
    game.Step(kSecond);
    EXPECT_TRUE(game.Sees("SELECT A RESEARCH"));
    // The first entry that is marked as new.
    const Rect mark = game.FindText("!").value().box;
    game.Tap(mark.Centre() + Vec2{0, 40});
    EXPECT_TRUE(Shows(game, "Researh lvl: "));
    game.TapKey(Key::Escape);
    ASSERT_TRUE(game.StepUntil([] { return Arrived(rm_Planet); }, 10 * kSecond));
  }

  // A weapon crafted in the workshop, from a design and scrap of earlier voyages.
  TheState().RefinedScrap += 600;
  TheState().DiscoveredItem.at(kAxe) = true;
  ++TheState().DiscoveredCase.at(static_cast<std::size_t>(CraftKind::SmallWeapon));
  ++TheState().DiscoveredType.at(static_cast<std::size_t>(CraftSection::PersonalGear));
  {
    SCOPED_TRACE("craft");
    const double scrap = TheState().RefinedScrap;
    game.Tap(FindHud()->layout.armoryIcon);
    ASSERT_TRUE(game.StepUntil([] { return InRoom(rm_Equipment); }, 10 * kSecond));
    game.Step(kOpened);
    Hit(game, "WORKSHOP");
    ASSERT_TRUE(InRoom(rm_Workshop));
    game.Step();
    for (const char* button :
         {"Personal Gear", "Small Weapon", "Axe", "Craft for 500 scrap", "Confirm for 500 scrap"})
      Hit(game, button);
    EXPECT_EQ(TheState().RefinedScrap, scrap - 500);
    game.TapKey(Key::Escape);
    ASSERT_TRUE(InRoom(rm_Equipment));
    game.Step();
    game.TapKey(Key::Escape);
    ASSERT_TRUE(game.StepUntil([] { return Arrived(rm_Planet); }, 10 * kSecond));
  }

  // An ability learned in the skills room, with essence points of earlier voyages.
  TheState().PointsLeft += 3;
  TheState().PlayerPower += 3;
  TheState().Ability(AbilityId::Heal).AbilityDiscovered = true;
  {
    SCOPED_TRACE("learn");
    game.Tap(FindHud()->layout.skillsIcon);
    ASSERT_TRUE(game.StepUntil([] { return InRoom(rm_Abilities); }, 10 * kSecond));
    game.Step(kOpened);
    const auto node = [] {
      for (auto& shown : TheWorld().All<obj_AbilityNode>()) {
        if (shown.index == AbilityId::Heal) return shown.Position();
      }
      return Vec2{};
    }();
    game.Tap(node);
    game.Tap(node);
    EXPECT_EQ(TheState().AbilityCount(AbilityId::Heal), 1);
    game.TapKey(Key::Escape);
    ASSERT_TRUE(game.StepUntil([] { return Arrived(rm_Planet); }, 10 * kSecond));
  }

  // Back aboard, and up into space.
  {
    SCOPED_TRACE("take off");
    Pilot().invulnerable = true;
    const auto& ship = *TheWorld().First<obj_LandedShip>();
    Pilot().MoveTo(ship.Position() + Vec2{400, 0});
    ASSERT_TRUE(SteerTo(game, ship, 50));
    EXPECT_TRUE(game.Sees("To Enter"));
    Point(game, ship.Position());
    ASSERT_TRUE(game.StepUntil([] { return Arrived(rm_Space); }, 10 * kSecond));
    // Long enough for the take-off to be over and the HUD back.
    constexpr int kTakenOff = 36;
    game.Step(kTakenOff);
    ASSERT_TRUE(game.StepUntil(Floating, 10 * kSecond));
    Pilot().invulnerable = true;
  }

  // Across the border into a neighbouring sector that has a wormhole of its own, and into that.
  {
    SCOPED_TRACE("dive");
    const Sector home = TheState().CurrentSector();
    const auto [way, key] = [&] {
      for (const auto& [step, held] : {std::pair{Sector{1, 0}, Key::Right},
                                       {Sector{-1, 0}, Key::Left},
                                       {Sector{0, 1}, Key::Up},
                                       {Sector{0, -1}, Key::Down}}) {
        Random random;
        const Sector next{home.x + step.x, home.y + step.y};
        if (GenerateSector({.SEED = TheState().SEED, .mode = TheState().GameMode}, next, random).wormhole)
          return std::pair{step, held};
      }
      return std::pair{Sector{}, Key::Escape};
    }();
    ASSERT_NE(key, Key::Escape) << "No neighbour has a wormhole";
    const Vec2 middle{rm_Space.width / 2, rm_Space.height / 2};
    Pilot().MoveTo(middle + Vec2{way.x * (middle.x - 1500), -way.y * (middle.y - 1500)});
    game.SetKey(key, true);
    ASSERT_TRUE(game.StepUntil([&] { return TheState().CurrentSector() != home; }, 20 * kSecond));
    game.SetKey(key, false);
    game.Step(kSecond);
    EXPECT_EQ(TheState().CurrentSector(), (Sector{home.x + way.x, home.y + way.y}));

    const obj_WormHole* hole = nullptr;
    for (const auto& each : TheWorld().All<obj_WormHole>()) {
      if (!each.inverted) hole = &each;
    }
    ASSERT_NE(hole, nullptr);
    Pilot().MoveTo(hole->Position() + Vec2{1500, 0});
    ASSERT_TRUE(SteerTo(game, *hole, 200));
    ASSERT_TRUE(game.StepUntil([] { return InRoom(rm_SectorMap); }, 10 * kSecond));
    EXPECT_EQ(TheState().linked.size(), 2);
    // The mission's briefing comes first, on the map's first visit.
    ASSERT_TRUE(Shows(game, "Mission Briefing#Exploration"));
    game.Tap(kNowhere);
    game.Tap(kBackArrow);
    ASSERT_TRUE(game.StepUntil(Floating, 10 * kSecond));
  }

  // Away across the system, and a warp-jump from the sector map back to the wormhole.
  {
    SCOPED_TRACE("warp-jump");
    Pilot().invulnerable = true;
    TheState().Crystal += 1000;
    const double crystal = TheState().Crystal;
    const Vec2 middle{rm_Space.width / 2, rm_Space.height / 2};
    Pilot().MoveTo(Pilot().Position() + (middle - Pilot().Position()) / 2);
    // A beam-out waits for a ship at rest: moving, fighting or being hit breaks it off.
    game.Tap(FindHud()->layout.mapIcon);
    ASSERT_TRUE(game.StepUntil([] { return InRoom(rm_SectorMap); }, 10 * kSecond));
    game.Step(kOpened);
    const Vec2 wormhole = TheWorld().First<obj_SectorWormHole>()->Position();
    TapInRoom(game, wormhole);
    Hit(game, "WARP-JUMP");
    Hit(game, "CONFIRM");
    constexpr int kJumped = 5;
    game.Step(kJumped);
    game.Tap(kWarpButton);
    EXPECT_LT(TheState().Crystal, crystal);
    EXPECT_EQ(TheWorld().First<obj_SectorMapPlayer>()->Position(), wormhole);
    game.Tap(kBackArrow);
    ASSERT_TRUE(game.StepUntil(Floating, 10 * kSecond));
    EXPECT_LT(Pilot().DistanceTo(*TheWorld().First<obj_WormHole>()), 500);
  }

  // Shot down, with crystal enough to be pulled out in time.
  {
    SCOPED_TRACE("die");
    const double cost = GetRespawnCost();
    const double crystal = TheState().Crystal;
    Pilot().invulnerable = false;
    Pilot().hp = 1;
    Pilot().shield = 0;
    SpawnShipFormation(3, Pilot().Position() + Vec2{700, 0}, 180);
    ASSERT_TRUE(game.StepUntil([] { return InRoom(rm_SectorMap); }, 60 * kSecond));
    EXPECT_TRUE(Shows(game, "The respawn has cost us"));
    EXPECT_NEAR(TheState().Crystal, crystal - cost, 1);
    game.Tap(kBackArrow);
    ASSERT_TRUE(game.StepUntil(Floating, 10 * kSecond));
    EXPECT_EQ(Pilot().hp, Pilot().maxHp);
  }

  // The program closed and started again; the game continued from the title.
  const double crystal = TheState().Crystal;
  game.Relaunch();
  game.Step();
  game.Tap(kNowhere);
  game.Step(kFade);
  Hit(game, "Agent 1");
  Hit(game, "Agent 1");
  ASSERT_TRUE(game.StepUntil([] { return !TheStage().OnTitleScreen && Arrived(rm_Space); }, 20 * kSecond));
  EXPECT_EQ(TheState().Crystal, crystal);
  EXPECT_EQ(TheState().AbilityCount(AbilityId::Heal), 1);
  bool axe = false;
  for (int index = 0; index < kInventoryCapacity; ++index) {
    const auto item = TheInventory().Item(index);
    axe |= item && item->NAME == "Axe";
  }
  EXPECT_TRUE(axe);
  EXPECT_EQ(TheState().GameMode, PlayMode::Exploration);
}

}  // namespace
}  // namespace kelvoran
