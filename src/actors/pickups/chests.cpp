/*
 * Runs the two chests that a player can open, one on a planet and one in space. While closed, each
 * tests on every step whether the player is near enough, then opens once and spills its loot
 * through a shared helper. A planet chest also records its opening in the planet's riches and in
 * the saved changes, while a space chest tells the formation that guards it.
 */
#include "actors/pickups/chests.h"

#include "actors/pickups/drops.h"
#include "actors/pickups/pickable.h"
#include "actors/pickups/planet_riches.h"
#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/scores/scores.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/shadows.h"

namespace kelvoran {
namespace {

constexpr double kChestWidth = 100;
constexpr double kOpeningGap = 5;
// With the loot that has landed, under whoever walks over it.
constexpr double kGroundDepth = 50;

bool PlayerTouches(const Instance& chest) {
  const obj_Player* player = TheStage().MainPlayer.InPlay();
  return player != nullptr && Gap(player->Bounds(), chest.Bounds()) < kOpeningGap;
}

// A whole number from 0 to `most`. The second kind gives the two ends only half their share.
using Roll = double (*)(double most);
double EvenRoll(double most) { return TheRandom().Whole(most); }
double RoundedRoll(double most) { return Round(TheRandom().Real(most)); }

// The size of each heap is rolled anew. At a power of 50 a heap is 12.5 to 25 pieces before
// rounding, 3 to 6 relics fall, each given a figure from 25 to 50, and each crystal drop is given
// 5 to 10.
void SpillLoot(Vec2 at, double power, Roll roll) {
  const auto heap = [power] { return RoundToInt(power / 4 + TheRandom().Real(power / 4)); };
  for (int left = heap(); left > 0; --left) Drop(DropKind::Tech, 1 + EvenRoll(1), at);
  for (int left = 3 + RoundToInt(RoundedRoll(3)); left > 0; --left)
    DropAddon(at, power / 2 + roll(power / 2));
  for (int left = heap(); left > 0; --left) Drop(DropKind::Crystal, 5 + roll(5), at);

  AddAchievement(Achievement::OpenChest);
  AddScore(TheState(), ScoreKind::ChestOpened);
}

}  // namespace

obj_Chest::obj_Chest() {
  SetSprite(spr_Chest, kChestWidth);
  depth = kGroundDepth;
  Power = 50;
  fixed = true;
  invulnerable = true;
  priority = 0;
  stealthLvl = 10;
  stealthMode = true;
  stealthCount = stealthDelay;
  stealthed[kPlayerFaction] = true;
}

void obj_Chest::OnStep() {
  obj_AliveParent::OnStep();
  if (closed && PlayerTouches(*this)) Open();
  // Comes after the opening, so the scan goes off in the same step.
  if (!closed) showScan = false;
}

void obj_Chest::OnDraw(Canvas& canvas) {
  if (!OnView(*this) || (closed && stealthed[kPlayerFaction])) return;
  frame = closed ? 1 : 0;
  alpha = closed && stealthMode ? 0.5 : 1;
  DrawWithShadow(canvas, sprite, Position(), ShadowOffset(0.5), Style());
}

void obj_Chest::Open() {
  closed = false;
  RecordOpening();
  // The loot is not to follow from the planet's seed.
  SeedFromClock();
  SpillLoot(Position(), Power, EvenRoll);
}

void obj_Chest::RecordOpening() const {
  PlanetRiches* riches = FindPlanetRiches();
  if (riches != nullptr && groupIndex) riches->chestSignalClosed.at(*groupIndex) = false;
  // A chest without this key may still have had its signal turned off above, but nothing is added
  // to the saved tally.
  if (chestSignalString.empty()) return;

  SiteTally& opened = TheState().changes.openedChests;
  opened.sites.push_back(chestSignalString);
  opened.planet = coordenates;
  ++opened.total;
}

obj_SpaceChest::obj_SpaceChest() { SetSprite(*this, spr_SpaceChest, kChestWidth); }

void obj_SpaceChest::OnCreate() { StartFloating(*this); }

void obj_SpaceChest::OnStep() {
  Floating();
  if (closed && PlayerTouches(*this)) Open();
}

void obj_SpaceChest::OnDraw(Canvas& canvas) {
  if (!OnView(*this)) return;
  frame = closed ? 1 : 0;
  SpriteStyle style = Style();
  style.scale = {scaleX * floatingScaleFactor, scaleY * floatingScaleFactor};
  canvas.Draw(sprite, Position() + floatingOffset, style);
}

void obj_SpaceChest::Open() {
  closed = false;
  // The formation may be gone, or may not be a ChestGuard; either way the loot still falls.
  if (Instance* formation = convoy.InPlay()) {
    if (auto* guard = formation->As<ChestGuard>()) guard->OnChestOpened();
  }
  SpillLoot(Position(), Power, RoundedRoll);
}

}  // namespace kelvoran
