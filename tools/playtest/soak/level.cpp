// In space and on a planet: flying and walking about, fighting, and every way out of a level.

#include <iostream>

#include "app/room_table.h"
#include "core/respawn.h"
#include "hud/cockpit.h"
#include "planet/player/landed_ship.h"
#include "playtest/soak/soak.h"
#include "space/bodies/planet.h"
#include "space/bodies/wormhole.h"

namespace playtest {
namespace {

// Null while no player body is in play. PlayLevel tests for that before an errand uses the body.
obj_Player* Body() { return TheStage().MainPlayer.InPlay(); }

bool OnPlanet() { return InRoom(rm_Planet); }

// What a beam-out may aim at, with the button that does it.
enum class Beam { Map, Data, Armory, Skills };

Vec2 ButtonOf(Beam beam, const HudLayout& layout) {
  switch (beam) {
    case Beam::Map:
      return layout.mapIcon;
    case Beam::Data:
      return layout.ulvarinIcon;
    case Beam::Armory:
      return layout.armoryIcon;
    case Beam::Skills:
      return layout.skillsIcon;
  }
  return layout.mapIcon;
}

// The errand that reaches something the soak still owes, if a level can.
std::optional<Errand> ErrandFor(const std::string& owed) {
  // A landing is counted only on passing from space to a planet, so a player already on a planet
  // has to leave it first.
  if (owed == "landing" || owed == "planet") return OnPlanet() ? Errand::BeamOut : Errand::Land;
  if (owed == "take-off") return OnPlanet() ? Errand::TakeOff : Errand::Land;
  if (owed == "dive") return OnPlanet() ? Errand::TakeOff : Errand::Dive;
  // Die empties the crystal only under Permadeath. Without it no death is steered toward a game
  // over, so this errand heads for the options instead.
  if (owed == "game over" && !TheState().Permadeath) return Errand::Restart;
  if (owed == "death" || owed == "respawn" || owed == "game over") return Errand::Die;
  if (owed == "options" || owed == "title" || owed.starts_with("new game")) return Errand::Restart;
  // Relaunch and Continued note these when the program stops and starts again, which no errand
  // brings about. Choose then keeps its random errand.
  if (owed == "killed" || owed == "closed" || owed == "continued") return std::nullopt;
  if (owed == "planet map" && !OnPlanet()) return Errand::Land;
  // What remains is behind the HUD's beam buttons, and PickBeam picks the button from the owed
  // name.
  return Errand::BeamOut;
}

// One draw from 0 to 99 against rising limits, so each gap is a percentage. A pick of 52 dives in
// space but roams on a planet, where roaming thus takes 42 in 100 instead of 36.
Errand AnyErrand(Soaker& soaker) {
  const int pick = soaker.Between(0, 99);
  if (pick < 36) return Errand::Roam;
  if (pick < 50) return OnPlanet() ? Errand::TakeOff : Errand::Land;
  if (pick < 56) return OnPlanet() ? Errand::Roam : Errand::Dive;
  if (pick < 72) return Errand::BeamOut;
  if (pick < 82) return Errand::Pause;
  if (pick < 90) return Errand::SaveBeam;
  if (pick < 96) return Errand::Die;
  return Errand::Restart;
}

void Choose(Soaker& soaker) {
  soaker.errand = AnyErrand(soaker);
  // PickBeam reads this goal, so one left from an earlier errand would go on steering later
  // beam-outs.
  soaker.owedGoal.clear();
  if (soaker.Options().everyRoom && soaker.Chance(0.8)) {
    if (const auto owed = soaker.Owed(EveryPlace(soaker.Options()))) {
      if (const auto errand = ErrandFor(*owed)) {
        soaker.errand = *errand;
        soaker.owedGoal = *owed;
      }
    }
  }
  const bool quick = soaker.Options().everyRoom;
  // Seconds, turned into frames below. When every room is wanted, roaming takes 2 to 6 seconds, or
  // 48 to 144 frames; the other errands get 40 to 90 seconds in either kind of soak.
  const int length =
      soaker.errand == Errand::Roam ? soaker.Between(quick ? 2 : 10, quick ? 6 : 90) : soaker.Between(40, 90);
  if (soaker.Options().verbose)
    std::cout << soaker.FramesRun() << "     errand " << int(soaker.errand) << '\n';
  soaker.errandStart = soaker.FramesRun();
  soaker.errandEnd = soaker.FramesRun() + length * kSecondFrames;
}

// The HUD's own buttons, pressed at random: menus, the weapon, zoom, the droid's advice.
void PressSomeButton(Soaker& soaker, const HudLayout& layout) {
  const Vec2 buttons[] = {layout.changeIcon,
                          layout.rurivoIcon,
                          layout.weaponIcon,
                          layout.zoomInGUI,
                          layout.zoomOutGUI,
                          layout.rurivoAsk,
                          layout.EntryAt(ModesEntry::Combat),
                          layout.EntryAt(ModesEntry::Speed),
                          layout.EntryAt(DroidCommand::Collect),
                          layout.EntryAt(DroidCommand::Attack),
                          layout.abilityIcon[soaker.Between(0, 9)]};
  soaker.LetGo();
  // Between can return both of its ends, so the highest index is the size less one.
  soaker.Tap(buttons[soaker.Between(0, std::size(buttons) - 1)]);
}

// Makes one random move per call. PlayLevel calls it again until the errand's time is up or
// another place is entered.
void Roam(Soaker& soaker, obj_Player& body, const HudLayout& layout) {
  const int pick = soaker.Between(0, 99);
  if (pick < 50) {
    soaker.Steer(soaker.Chance(0.85) ? soaker.AnyWay() : Vec2{});
    soaker.Aim(soaker.Chance(0.5) ? std::optional(soaker.AnyWay()) : std::nullopt);
    soaker.Frame(soaker.Between(6, 48));
  } else if (pick < 62) {
    PressSomeButton(soaker, layout);
  } else if (pick < 72) {
    soaker.LetGo();
    // Tap and RightClick take display units, so the spot near the body is converted from world
    // coordinates first.
    const Vec2 near = soaker.Game().OnDisplay(body.Position() + soaker.AnyWay() * soaker.Uniform(50, 600));
    if (soaker.CurrentScheme() == Scheme::Touch) {
      soaker.Tap(near);
    } else {
      soaker.RightClick(near);
    }
  } else if (pick < 80) {
    soaker.TapKey(engine::CharacterKey(char('0' + soaker.Between(0, 9))));
  } else if (pick < 85 && soaker.PadInHand()) {
    const PadControl pads[] = {PadControl::A,
                               PadControl::X,
                               PadControl::Y,
                               PadControl::LeftShoulder,
                               PadControl::RightShoulder,
                               PadControl::LeftTrigger,
                               PadControl::RightTrigger};
    soaker.TapPad(pads[soaker.Between(0, std::size(pads) - 1)]);
  } else {
    soaker.Frame(soaker.Between(1, 24));
  }
}

// Heads for that, and taps it once near. Past half the errand's time the player is set down beside it, so
// that the passage behind it is tried even when the way there is long.
void Reach(Soaker& soaker, obj_Player& body, const engine::Instance& goal, double reach, bool tap) {
  // With every room wanted the wait is 5 seconds, or 120 frames, whatever the errand's length.
  // Otherwise it is the midpoint: 30 seconds into an errand of 60.
  const long half = soaker.Options().everyRoom ? soaker.errandStart + 5 * kSecondFrames
                                               : (soaker.errandStart + soaker.errandEnd) / 2;
  if (soaker.FramesRun() > half && body.DistanceTo(goal) > reach * 3) {
    // The body lands on the side of the goal it came from, inside the reach. With a reach of 50, a
    // body more than 150 away is put 40 from the goal, near enough for the tap below.
    body.MoveTo(goal.Position() + Polar(reach * 0.8, goal.DirectionTo(body)));
    soaker.Note("set down beside its goal");
  }
  const Vec2 way = goal.Position() - body.Position();
  // Without a tap the body keeps steering even within reach, so that it flies right into the goal.
  if (body.DistanceTo(goal) > reach || !tap) {
    // Scales a long way to length one: {300, 400} becomes {0.6, 0.8}. The floor of 1.0 prevents a
    // division by zero when the body is exactly on the goal.
    soaker.Steer(way / std::max(1.0, Length(way)));
    soaker.Aim(soaker.Chance(0.3) ? std::optional(soaker.AnyWay()) : std::nullopt);
    soaker.Frame(soaker.Between(2, 8));
    return;
  }
  const Vec2 at = soaker.Game().OnDisplay(goal.Position());
  soaker.LetGo();
  soaker.Frame();
  if (soaker.CurrentScheme() == Scheme::Touch) {
    soaker.Tap(at);
  } else {
    soaker.RightClick(at);
  }
  soaker.Frame(soaker.Between(4, 24));
}

// The nearest wormhole that still swallows ships: one that no dive has linked yet.
const obj_WormHole* OpenWormhole(const obj_Player& body) {
  const obj_WormHole* nearest = nullptr;
  for (const obj_WormHole& hole : TheWorld().All<obj_WormHole>()) {
    if (!hole.inverted && (nearest == nullptr || body.DistanceTo(hole) < body.DistanceTo(*nearest)))
      nearest = &hole;
  }
  // Null when there is no wormhole or all are inverted; the dive then heads for the next sector.
  return nearest;
}

// Flies on toward the east into the next sector, set down near the edge if the way is long.
void ToNextSector(Soaker& soaker, obj_Player& body) {
  const double edge = rm_Space.width - 1500;
  // Only a body more than 4500 short of the room's east side is moved, to 1500 from it and at the
  // same height. From there it flies, and the move does not repeat.
  if (body.x < edge - 3000) {
    body.MoveTo({edge, body.y});
    soaker.Note("set down beside its goal");
  }
  soaker.Steer({1, 0});
  soaker.Aim(std::nullopt);
  soaker.Frame(soaker.Between(4, 12));
}

Beam PickBeam(Soaker& soaker) {
  const std::string& owed = soaker.owedGoal;
  if (owed == "research") return Beam::Data;
  // The hub and the workshop have no beam button of their own here, so both are tried by way of
  // the armory.
  if (owed == "armory" || owed == "hub" || owed == "workshop") return Beam::Armory;
  if (owed == "skills") return Beam::Skills;
  if (owed.ends_with("map")) return Beam::Map;
  const Beam beam = static_cast<Beam>(soaker.Between(0, 3));
  // An unfurnished skills room gives its share to the map, which then comes up in half of the
  // random picks.
  return beam == Beam::Skills && !IsFurnished(rm_Abilities) ? Beam::Map : beam;
}

void Die(Soaker& soaker, obj_Player& body) {
  GameState& state = TheState();
  // A game over needs a death that the crystal cannot pay for.
  const bool owed = soaker.Options().everyRoom && !soaker.Seen("game over") && soaker.Seen("respawn");
  if (state.Permadeath && (owed || soaker.Chance(0.3))) state.Crystal = 0;
  body.hp = 0;
  soaker.LetGo();
  soaker.Frame();
}

}  // namespace

// Makes one move toward the current errand. Soaker::Play calls it again and again, so an errand is
// spread over many calls and its state is kept in the Soaker.
void PlayLevel(Soaker& soaker) {
  obj_Player* body = Body();
  HudState* hud = FindHud();
  if (body == nullptr || hud == nullptr || !TheStage().GUI.IsInPlay()) {
    soaker.LetGo();
    soaker.Frame(soaker.Between(1, 6));
    return;
  }
  // Entering a place after the errand began also ends it, as its goal may belong to the place just
  // left. At the start errandEnd is 0, so the first call always chooses.
  if (soaker.FramesRun() >= soaker.errandEnd || soaker.errandStart < soaker.EnteredPlaceAt()) Choose(soaker);

  switch (soaker.errand) {
    case Errand::Roam:
      Roam(soaker, *body, hud->layout);
      break;
    case Errand::Land:
      if (const obj_Planet* planet = TheWorld().Nearest<obj_Planet>(body->Position())) {
        Reach(soaker, *body, *planet, planet->HalfWidth() / 2, true);
      } else {
        // No frame runs in this call. The next one roams, for what is left of the errand's time.
        soaker.errand = Errand::Roam;
      }
      break;
    case Errand::TakeOff:
      if (const obj_LandedShip* ship = TheWorld().First<obj_LandedShip>()) {
        Reach(soaker, *body, *ship, 50, true);
      } else {
        soaker.errand = Errand::Roam;
      }
      break;
    case Errand::Dive:
      if (const obj_WormHole* hole = OpenWormhole(*body)) {
        Reach(soaker, *body, *hole, 100, false);
      } else {
        ToNextSector(soaker, *body);
      }
      break;
    // The errand must stay BeamOut while these frames run: NotePassage counts a beam-out only if
    // it is still set when the player arrives.
    case Errand::BeamOut:
      soaker.LetGo();
      soaker.Tap(ButtonOf(PickBeam(soaker), hud->layout));
      soaker.Frame(soaker.Between(24, 72));
      break;
    case Errand::Pause:
    case Errand::Restart:
      soaker.LetGo();
      if (soaker.Chance(0.5)) {
        soaker.TapKey(Key::Escape);
      } else {
        soaker.Tap(hud->layout.optionsIcon);
      }
      soaker.Frame(2);
      break;
    case Errand::SaveBeam:
      soaker.LetGo();
      soaker.Tap(hud->layout.saveIcon);
      soaker.Frame(soaker.Between(24, 10 * kSecondFrames));
      // One press is enough. Left as it was, the errand would press the save button again on every
      // call until its time ran out.
      soaker.errand = Errand::Roam;
      break;
    case Errand::Die:
      Die(soaker, *body);
      break;
  }
}

}  // namespace playtest
