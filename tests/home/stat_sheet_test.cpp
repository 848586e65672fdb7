/*
 * Compares the text of stat sheets: one test checks a bare actor's whole sheet literally, the
 * other that the player's sheet follows the game state without altering it.
 */
#include "home/research/stat_sheet.h"

#include <gtest/gtest.h>

#include "actors/bases/alive_parent.h"
#include "core/game.h"
#include "core/toolkit/glossary.h"
#include "planet/player/character.h"
#include "space/player/ship.h"
#include "support/play.h"

namespace kelvoran {
namespace {

std::string Joined(const StatSheet& sheet) {
  std::string text;
  for (const StatLine& line : sheet) text += line.stat + "\n";
  return text;
}

TEST(StatSheet, ListsWhatAnActorHasAndNothingElse) {
  obj_AliveParent actor;
  actor.spd = 250 / kSecond;
  actor.rotation = 2.5;
  actor.bodyRotation = 20;
  // Per-frame values appear per second, at 24 frames: 0.1 * 24 = 2.40/s, and a fireRate of 36
  // gives 24 / 36 = 0.67 attacks/s.
  actor.hpRegen = 0.1;
  actor.slot[0].fireRate = 36;
  actor.slot[0].seeker = 1;
  actor.slot[0].teacher = 3;
  actor.slot[2].type = AttackType::Kamikaze;
  actor.slot[2].critical = 0;
  actor.slot[2].dmg = 50;
  const StatSheet sheet = GetStats(actor);
  EXPECT_EQ(Joined(sheet), R"(Tier: 1
Movement speed: Normal
Rotation speed: Fast
Hp: 1
Shield: 0
Armour: 0
Regeneration: 2.40/s

Attack
{
       Type: Projectile.
       Special: Seeker Projectile.
       Range: 0
       Speed: 0.67 attacks/s
       Damage: 0
       Critical: 1
       Dissector: 30%
}

Attack
{
       Type: Kamikaze.
       Type: Mele column.
       Range: 0
       Speed: 0 attacks/s
       Damage: 50
}
)");
  // Joined drops info, so it is checked here; index 5 is the Armour line, counting Tier as 0.
  EXPECT_EQ(sheet[5].info, StatInfo("Armor"));
}

TEST(StatSheet, ShowsThePlayersPresentLifeAndChangesNothing) {
  const EmptyRoom room(rm_Equipment);
  const std::string healthy = Joined(GetPlayerStats(obj_Char()));
  EXPECT_EQ(healthy.find("Tier"), std::string::npos);
  EXPECT_NE(healthy.find("Attack"), std::string::npos);

  // Each obj_Char is a new temporary, so only the state can make the sheets differ.
  TheState().PlanetHp = 0.5;
  EXPECT_NE(Joined(GetPlayerStats(obj_Char())), healthy);
  EXPECT_FALSE(GetPlayerStats(obj_Ship()).empty());
  EXPECT_EQ(TheState().PlanetHp, 0.5);
}

}  // namespace
}  // namespace kelvoran
