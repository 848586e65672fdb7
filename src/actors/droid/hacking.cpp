// The hacking game. The droid parks beside a device and counts its hack time down, while signals drift in
// from all round. The player taps each one away before it arrives, but not while the ring or the ray is over
// it.

#include <algorithm>
#include <array>

#include "actors/ai/army_calls.h"
#include "actors/combat/self_destruct.h"
#include "actors/droid/droid.h"
#include "actors/droid/hack_particle.h"
#include "actors/player/player.h"
#include "actors/talk/talk.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/particles.h"

namespace kelvoran {
namespace {

constexpr double kParkingDistance = 100;
constexpr double kParkingReach = 10;
constexpr double kApproachSpeed = 15;

constexpr double kSafeTapGain = kSecond;
constexpr double kAlarmPenalty = 5 * kSecond;
constexpr int kAlarmParticles = 5;
// The signals come ever faster.
constexpr double kSignalIntervalFactor = 0.995;
constexpr double kRayReversalChance = 0.33;

constexpr std::array kAlarmLines{"The have discovered us!", "Enemy Warp Jump inminent!"};
constexpr std::array kBoasts{"Hacking succeeded.", "I rock.", "I was born to hack",
                             "Good job doing the easy part boss!"};

}  // namespace

void obj_rUrivoParent::StartHack(obj_AliveParent& device) {
  SetMode(DroidMode::Hack);
  objective = &device;
  objectiveWasAt = device.Position();
  hackCount = device.hackTime;
  hacking = modeIsOnAuto = followOwner = attached = false;
  angle = direction = DirectionTo(device);
  speed = spd;
}

obj_AliveParent* obj_rUrivoParent::RunHack() {
  if (!rUrivoHack()) return nullptr;
  obj_AliveParent* device = objective.Get();
  device->hacked = true;
  ClearTarget();
  return device;
}

bool obj_rUrivoParent::rUrivoHack() {
  if (mode != DroidMode::Hack) {
    // The player has called it away.
    if (!cancelHack) DropHack();
    return false;
  }
  followOwner = cancelHack = false;

  obj_AliveParent* device = objective.InPlay();
  if (device == nullptr) {
    Talk(*this, Situation::BeamOut, "The device being hacked has been destroyed");
    FailHack();
    return false;
  }
  const bool inReach = IsOwnerInReach(*device);
  if (!ReadSignals(*device) || !inReach) {
    FailHack();
    return false;
  }

  // The device's clock and its signals start with the order, not once the droid is parked; only the ring and
  // the ray wait for it.
  ParkAt(*device);
  if (hacking) Sweep();
  SendSignals(*device);
  PartEmitterLine(TheParticles().PartGreenDots, Position(), device->Position());
  if (hackCount <= kTolerance) {
    WinHack();
    return true;
  }
  hackCount -= 1;
  return false;
}

bool obj_rUrivoParent::IsOwnerInReach(const obj_AliveParent& device) {
  const obj_Player* player = owner.Get();
  if (player != nullptr && player->DistanceTo(device) <= hackDistance) return true;
  Talk(*this, Situation::BeamOut, "Hacking distance limit exceeded");
  return false;
}

// False if one of them has lost the hack.
bool obj_rUrivoParent::ReadSignals(obj_AliveParent& device) {
  bool lost = false;
  for (auto& signal : TheWorld().All<obj_HackParticle>()) {
    if (signal.cancelHack) {
      lost = true;
    } else if (signal.reduceHack) {
      hackCount -= kSafeTapGain;
      ShowText(device.Position(), "-1", kGreen, {.font = font_Hud});
      PartSystemAbove().Burst(TheParticles().PartHackGreen, signal.Position(), 1);
      signal.Remove();
    } else if (signal.alertHack) {
      hackCount += kAlarmPenalty;
      ShowText(device.Position(), "+5", kRed, {.font = font_Hud});
      PartSystemAbove().Burst(TheParticles().PartHackRed, signal.Position(), kAlarmParticles);
      if (RaiseAlarm(device, signal.Position())) lost = true;
      signal.Remove();
    }
  }
  return !lost;
}

// The Empire sends for its army. A pod would rather blow itself up, which ends the hack: then true.
bool obj_rUrivoParent::RaiseAlarm(obj_AliveParent& device, Vec2 at) {
  if (device.faction == kEmpireFaction) {
    Talk(*this, Situation::BeamOut, TheRandom().PickFrom(kAlarmLines));
    if (InRoom(rm_Space)) {
      CallArmy(at);
    } else {
      SetArmyOnPlanet();
    }
  }
  if (device.faction != kPodFaction) return false;
  Talk(*this, Situation::BeamOut, "The pod has set itself to self destruct!");
  StartSelfDestruct(device);
  device.hackable = false;
  return true;
}

void obj_rUrivoParent::ParkAt(const obj_AliveParent& device) {
  MoveBy(device.Position() - objectiveWasAt);
  objectiveWasAt = device.Position();

  const Vec2 spot = device.Position() + Polar(kParkingDistance, device.parabolicAngle + 90);
  if (!hacking && Distance(Position(), spot) < kParkingReach) {
    hacking = true;
    hackParticleCount = hackParticleCountMax = kFirstSignalInterval;
    hackRadius = 0;
  }
  if (hacking) {
    MoveTo(spot);
    speed = 0;
  } else {
    direction = Direction(Position(), spot);
    speed = kApproachSpeed;
  }
  angle = DirectionTo(device);
}

void obj_rUrivoParent::Sweep() {
  hackRadius += hackRadiusMod;
  hackDir += hackDirMod;
  if (hackRadius >= 0 && hackRadius <= hackDistance) return;
  hackRadius = std::clamp(hackRadius, 0.0, hackDistance);
  hackRadiusMod = -hackRadiusMod;
  if (TheRandom().Real(1) < kRayReversalChance) hackDirMod = -hackDirMod;
}

void obj_rUrivoParent::SendSignals(obj_AliveParent& device) {
  if (hackParticleCount > 0) {
    hackParticleCount -= 1;
    return;
  }
  hackParticleCount = hackParticleCountMax *= kSignalIntervalFactor;
  CreateHackParticle(device, 1, hackDistance, true, hackParticleSpeed);
}

void obj_rUrivoParent::WinHack() {
  AddAchievement(Achievement::Hack);
  Talk(*this, Situation::Hack, TheRandom().PickFrom(kBoasts), snd_HackSuccess);
  LeaveHack(DroidMode::Scout);
}

void obj_rUrivoParent::FailHack() {
  Talk(*this, Situation::Protect, "Hacking attempt failed.");
  DropHack();
}

void obj_rUrivoParent::DropHack() {
  ClearTarget();
  LeaveHack(DroidMode::Gather);
}

void obj_rUrivoParent::LeaveHack(DroidMode next) {
  TheWorld().RemoveAll<obj_HackParticle>();
  mode = next;
  hacking = false;
  cancelHack = followOwner = modeIsOnAuto = true;
}

}  // namespace kelvoran
