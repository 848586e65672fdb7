#pragma once

#include <array>
#include <optional>

#include "actors/bases/beat.h"
#include "core/factions.h"
#include "core/game_state.h"
#include "core/palette.h"
#include "core/vocabulary.h"

// The groups of fields from which every actor is assembled.
namespace kelvoran {

class obj_AliveParent;
class obj_CrystalConcentration;
class obj_PlaceToHide;
enum class Achievement;

// Who it is, and whom it is after.
struct Allegiance {
  Faction faction = kAsteroidFaction;
  Faction originalFaction = kAsteroidFaction;
  // Its strength, and what its carcass is worth.
  double Power = 5;
  // For a kind with no side or strength of its own: OnCreate gives it the stage's CreationFaction and
  // CreationPower. Any other keeps what its constructor set.
  bool takesCreationSide = false;
  double tier = 1;
  double tierIncrease = 0;
  ResearchType researchType = ResearchType::Bio;
  std::optional<int> researchIndex;
  // Its row of the talk table.
  std::optional<int> talkIndex;
  double talkCounter = 0;

  // How much attackers prefer it; 0 is never chosen.
  int priority = 5;
  bool canBeAttacked = true;
  // Leaves other peaceful actors alone.
  bool neutral = false;
  bool unarmed = false;
  Handle<obj_AliveParent> objective;

  void SetResearchKind(ResearchKind kind) {
    researchType = kind.type;
    researchIndex = kind.index;
  }
  // Of that kind, as its research knows it.
  bool IsOfKind(ResearchKind kind) const {
    return researchIndex && ResearchKind(researchType, *researchIndex) == kind;
  }
};

enum DamageKind { kDirectDamage, kIceDamage, kFireDamage, kElecDamage, kShieldLoss, kDamageKinds };

struct Vitals {
  double hp = 1;
  double maxHp = 1;
  // A frame.
  double hpRegen = 0;
  double armor = 0;
  // Counts against true damage, too.
  double trueArmor = 0;
  // Taken off the chances of knock-back, stun and a lethal hit.
  double effectsResist = 0;
  double pushResist = 0;
  bool invulnerable = false;
  bool alive = true;

  // Not yet shown as floating numbers.
  std::array<double, kDamageKinds> damageReceived{};
  bool damagedThisTurn = false;
  double hpHealed = 0;
  double hpMessage = 0;
  Beat showHpCount{24};
};

inline constexpr int kShieldArcs = 8;
inline constexpr double kShieldFlashFrames = 8;

struct ShieldState {
  double shield = 0;
  double maxShield = 0;
  double BASESHIELD = 0;
  // For the stat sheets; the step works it out from maxShield.
  double shieldRegen = 0;
  double shieldBoost = 1;
  // Every hit restarts the wait before the shield regenerates.
  double shieldDelay = 0;
  double shieldDelayMax = 72;
  double BASESHIELDDELAYMAX = 72;

  // Each 45-degree arc's frame of its flash; at rest when the flash is over.
  std::array<double, kShieldArcs> shieldAngleCount{8, 8, 8, 8, 8, 8, 8, 8};
  double shieldRegenerated = 0;
  Beat showShieldCount{24};
};

// Elemental damage builds up, and past a third of maxHp it freezes, burns or shocks.
struct ElementState {
  double iceResist = 0;
  double fireResist = 0;
  double elecResist = 0;
  double iceWeakness = 0;
  double fireWeakness = 0;
  double elecWeakness = 0;
  double iceDamageCount = 0;
  double fireDamageCount = 0;
  double elecDamageCount = 0;

  // Each is set once in a life.
  bool frozen = false;
  bool burned = false;
  bool electrocuted = false;
  double burnedDps = 0;
  double totalBurnedDps = 0;
  double minBurnedDps = 0;
};

struct StatusEffects {
  // Frames left.
  double stunned = 0;
  double viralEffect = 0;
  double slowerEffect = 0;
  double blinderEffect = 0;
  double weakenerEffect = 0;
  double viralEffectDamage = 0;

  // Marks that act at death.
  double teacherEffect = 0;
  double alchemicalEffect = 0;
  double ninjaEffect = 0;
  Handle<obj_AliveParent> ninjaEffectObject;

  double pushed = 0;
  double pushedAngle = 0;
  bool fleeing = false;
  bool confused = false;
  bool sleeping = false;
  // Frames to the next "Z" above a sleeper.
  int sleepingCount = 0;
};

struct GhostState {
  bool haunted = false;
  // It stays until it is killed, rather than for haunterEffect frames.
  bool trueHaunted = false;
  bool haunterResist = false;
  // While it lives, a mark that makes it rise for that faction.
  double haunterEffect = 0;
  Faction haunterEffectFaction = kPlayerFaction;
  Handle<obj_CrystalConcentration> crystalHaunted;
};

// Hiding holds for each faction apart.
struct StealthState {
  // 0 never hides.
  double stealthLvl = 0;
  // Stealth is complete once the count has reached the delay.
  double stealthCount = 0;
  double stealthDelay = 72;
  bool stealthMode = false;
  // Frames since the last check.
  int runStealth = 24;
  std::array<bool, kFactions> stealthed{};
  bool seenByPlayer = false;

  // Camouflage: a watcher must keep it in sight for a while.
  double detectedDelay = 0;
  std::array<double, kFactions> detectedCount{};
  std::array<bool, kFactions> stillDetected{};

  // The next attack comes out of stealth, and what it adds.
  bool assasinOk = false;
  double assasinDmg = 0;
  bool ambusher = false;
  bool ambusherStun = false;

  bool hidden = false;
  Handle<obj_PlaceToHide> hiddenPlace;
};

struct Senses {
  // 0 sees no stealthy actor.
  double perception = 0;
  // A kind that leaves it at 0 gets the room's usual reach when it is created.
  double perceptionDist = 0;
  // Half the cone; 360 or more sees all round.
  double viewAngle = 60;
  double viewDist = 0;

  // Above 0 it draws drops in; -1 is never hungry, and attacks anything hostile.
  double hunger = -1;
  bool infiniteHunger = false;
  // The kind of prey and carcass that it wants; empty takes any.
  std::optional<ResearchType> enemyTypePreference;
};

// What the droid has done to it, or can do.
struct ScanState {
  std::array<bool, kFactions> scanned{};
  // Its rings and numbers are shown.
  bool showScan = false;
  bool drawScan = true;
  double drawScanScale = 0;
  bool scanJam = false;
  // Of its dot on the radar.
  Color scannedColour = kWhite;
  // Won by scanning one of its kind; None by default.
  Achievement scanAchievement{};

  bool hackable = false;
  bool hacked = false;
  double hackTime = 0;
  // The facing of its dish or hatch.
  double parabolicAngle = 0;
  // Frames to the blast.
  std::optional<double> selfDestructCount;
  bool selfDestruct = false;
};

struct BeamState {
  bool IsBeamingOut() const { return beaming && !beamIn; }

  bool beaming = false;
  bool beamIn = true;
  double beamTime = 0;
  double beamMax = 72;
  // The shield ring spins during a beam.
  int shieldCycleIndex = 0;
  double cycleUnit = 0;
};

struct Physique {
  double mass = 1;
  // Never pushed.
  bool fixed = false;
  bool canCollide = true;
  bool ethereal = false;
  bool flyes = false;
  // Shots test it as a capsule along its facing.
  bool rectangularCollision = false;
  bool collisionOval = false;
  double collisionOvalLength = 0;
  double collisionOvalWidth = 0;
  double collisionOvalAngle = 0;

  // Its own top speed, this frame's factor on it, and its turn in degrees a frame.
  double spd = 0;
  double globalSpdMod = 0;
  double rotation = 0;
  // How fast a walker's body comes round, in degrees a frame.
  double bodyRotation = 0;

  // The point that it is making for; at first, where it was created.
  double X = 0;
  double Y = 0;
};

// What few kinds have, but the stat sheets ask of every actor.
struct Specialities {
  bool teleport = false;
  // The pull of its tractor beam, a frame.
  double tractor = 0;
  double attackDefence = 0;
  double moveDefence = 0;
};

struct Looks {
  double baseSpriteWidth = 0;
  double BASESCALE = 1;
  double scale = 0;
  double shieldScale = 0;
  double lightScaleX = 0;
  double lightScaleY = 0;
  bool isOnView = false;
  // Where the last hit came from, measured from the facing.
  double impactedAngle = 0;
  // The swing of its arms.
  double angleMod = 0;
};

// What it leaves behind.
struct Remains {
  bool drop = false;
  // It left without dying.
  bool disappear = false;
  Sprite partsSpr;
  Sound partsSnd;
  Color bloodColor = kRed;
};

}  // namespace kelvoran
