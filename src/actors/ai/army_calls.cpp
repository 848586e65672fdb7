/*
 * Answers calls for help by pointing fleets at a last-seen position, as if their prey had been
 * sighted there, and by putting an army on the planet.
 */
#include "actors/ai/army_calls.h"

#include "actors/player/player.h"
#include "core/game.h"

namespace kelvoran {
namespace {

void Summon(const std::vector<Pursuer*>& fleets, Vec2 at, bool teleport) {
  const auto* player = TheStage().MainPlayer.Get();
  // Only a teleporting call knows where the player is. Any other hunts toward the call point
  // itself, as does a teleport while there is no player.
  const Vec2 lastSeen = teleport && player != nullptr ? player->Position() : at;
  for (Pursuer* fleet : fleets) {
    fleet->checkLastSeen = true;
    fleet->lastSeenX = lastSeen.x;
    fleet->lastSeenY = lastSeen.y;
    if (teleport) fleet->AppearAt(at, Direction(at, lastSeen));
  }
}

}  // namespace

void CallArmy(Vec2 at, bool teleport, bool force) {
  ArmyCalls& armies = *TheGame().upper.armies;
  if (!force && !armies.HasSatellite()) return;
  // The list is asked for again below, so an army made here is summoned by the same call.
  if (armies.SpaceArmies().empty()) armies.CreateSpaceArmy(at);
  Summon(armies.SpaceArmies(), at, teleport);
}

void CallRodideroz(Vec2 at, bool teleport) {
  Summon(TheGame().upper.armies->RodiderozFleets(), at, teleport);
}

void SetArmyOnPlanet(bool alreadyThere) {
  ArmyCalls& armies = *TheGame().upper.armies;
  if (!armies.HasArmyOnPlanet()) armies.CreateArmyOnPlanet(alreadyThere);
  TheState().ArmyOnPlanet = true;
}

}  // namespace kelvoran
