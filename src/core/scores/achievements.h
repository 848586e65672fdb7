#pragma once

#include <span>
#include <string_view>

#include "core/ability_ids.h"

namespace kelvoran {

struct Mission;

// clang-format off
enum class Achievement {
  None,

  // Missions and their great deeds.
  StartDarkness, StartAssault, StartExploration, UnfadingDestroyed, EmpireDestroyed,

  // Travel.
  LandDesert, LandIce, LandJungle, LandVolcanic, WormholeDive, Route, WarpJump,

  // The player's modes and the droid's commands.
  StealthMode, CombatMode, SpeedMode, WeaponSwitch, DroidAuto, DroidScout, DroidAttack, DroidGather,
  DroidProtect, Scan, Hack,

  // Loot and gear.
  CollectCrystal, CollectScrap, CollectEssence, CollectRelic, CrystalCollector, ScrapCollector,
  EssenceCollector, OpenChest, Recycle, AttachRelic, FuseRelics, Craft,

  // Life forms scanned.
  ScanAquark, ScanBluerry, ScanBoxaur, ScanClopant, ScanCrabma, ScanDumart, ScanFrock, ScanGorilax,
  ScanIcety, ScanMonskito, ScanRockster, ScanScheegle, ScanShork, ScanSolargon, ScanTreeman, ScanTurbox,
  ScanVoldo,
  ScanChronian,

  // Machines scanned. The Rodideroz ships jam every scan.
  ScanBladeOrFalcon, ScanTitan, ScanTrek, ScanShark, ScanTrident, ScanGhost, ScanZero, ScanAntenna,
  ScanEscapePod, ScanSupportRobot, ScanMecSoldier,

  // In the order of AbilityId.
  LearnTrap, LearnAbsorb, LearnBerserk, LearnBomb, LearnCharge, LearnConfuse, LearnDecoy, LearnShock,
  LearnChrono, LearnEther, LearnPyro, LearnHeal, LearnCryo, LearnDash, LearnVortex, LearnHaunt, LearnNix,
  LearnShield, LearnSurprise, LearnShadow, LearnWarp, LearnSpeed,

  // In the order of the designs' numbers.
  CraftSnake, CraftPanther, CraftTiguer, CraftLion, CraftKraken, CraftKatana, CraftMaul, CraftHalberd,
  CraftDrill, CraftRifle, CraftBlaster, CraftCannon, CraftMachete, CraftHammer, CraftAxe, CraftFist,
  CraftGun, CraftSmg, CraftShotgun, CraftShield, CraftGhost, CraftShark, CraftTitan, CraftTrek,
  CraftFalcon, CraftBeam, CraftBomber, CraftSeeker, CraftAvalanche, CraftLance, CraftHunter, CraftNuker,
  CraftDragon, CraftApple, CraftRay, CraftHarpoon, CraftUsb, CraftMini, CraftChip,
};
// clang-format on

struct AchievementInfo {
  Achievement achievement;
  // What the game service knows it by. It is stored, so it never changes.
  std::string_view id;
  std::string_view name;
  std::string_view feat;
};

std::span<const AchievementInfo> AllAchievements();

// For buying a level of an ability, and for crafting a design (None for a number that is no design's).
Achievement AbilityAchievement(AbilityId ability);
Achievement DesignAchievement(int design);

// Counts only in a game with permanent death: the one whose mission is given, or else the running game.
void AddAchievement(const Mission& mission, Achievement achievement, double percent = 100);
void AddAchievement(Achievement achievement, double percent = 100);
// Whether the game service holds it as won.
bool HasAchievement(Achievement achievement);

bool AchievementsAvailable();
void AchievementsLogin();
// Lists them in the info panel.
void ShowAchievements();

}  // namespace kelvoran
