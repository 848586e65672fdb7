#pragma once

#include "actors/items/equipment.h"
#include "actors/player/player.h"

namespace kelvoran {

class obj_AstralParent;
class obj_ChronianFormation;

// Which thrusters burn.
enum class PropulsionSide { None, Back, Side, Front };

// Anything but Floating takes the ship out of the player's hands.
enum class Flight { Floating, Landing, TakingOff, OutOfWarpJump, Diving };

// The player's body in space. The HUD sets its course and its aim; the ship turns its hull into flight
// figures, pays for speed mode, fires its guns, bumps into other ships, carries its droid and flies the three
// passages into and out of the level. In the space room it brings its droid and its escort with it.
class obj_Ship : public obj_Player {
 public:
  obj_Ship();

  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;

  void Shift(Vec2 offset) override;

  void Outfit() override;
  void Rearm() override;

  // Spirals down, hands the game state what the planet room needs, saves and goes there. The droid, the
  // pursuers and the HUD are the caller's affair.
  void StartLanding(obj_AstralParent& body);
  // The ship's whole side of a take-off from a planet, a moon or a wormhole: it zooms in, shrinks, takes its
  // place over the body with its droid, brings along an army that was on the planet, and notes PlayerX,
  // PlayerY and PositionPlayer. It activates the HUD once it has grown to full size.
  void StartTakeOff(Instance& body);
  // A bare take-off in the middle of a level: it puts the HUD away itself, and nobody follows.
  void TakeOffSpace(Instance& body);
  // Comes in along `heading` from that far off, with its droid, brakes onto the point and activates the HUD.
  void StartWarpArrival(Vec2 point, double heading, double distance);

  // The scale of the flames and of the places of guns and droid, which follows the hull's.
  double PartsScale() const;

  ShipEquipment equipment;
  Handle<obj_ChronianFormation> chronianFormation;

  // Its thrust to the side.
  double agility = 0;
  PropulsionSide propulsionSide = PropulsionSide::None;
  // How far ahead the HUD looks for asteroids.
  double speedCollisionDist = 0;
  // The part of a crystal that speed mode has burnt and not yet paid.
  double speedCost = 0;
  // Where it was at the last end step.
  double xPrev = 0;
  double yPrev = 0;

  Flight flight = Flight::Floating;
  // The body of a landing or a take-off.
  Handle<Instance> planetToLand;
  // It takes off straight away from an army.
  bool pursued = false;

 private:
  // ship.cpp
  void Attack(int slotIndex) override;
  bool IsStirring() const override;
  void FitHull(const obj_Item& hull);
  void Fly();
  void Pulse();
  void BumpIntoShips();
  void PayForSpeed(double distance);
  void CarryDroid();
  Vec2 DockOffset() const;

  // ship_passages.cpp
  void Land();
  void TouchDown(const Instance& body);
  void LiftOff(Instance& body, double startZoom);
  void BringArmyAlong();
  void TakeOff();
  void FinishTakeOff();
  void LeaveWarp();
  void PlaceAt(Vec2 point);
  void Thrust();
  void NotePosition() const;
  void ReturnControl();

  // ship_drawing.cpp
  void DrawFigure(const Figure& figure) const override;
  void RunEngineEffects();
  void DrawFlames(const Figure& figure) const;
  void DrawGun(const Figure& figure, int slotIndex, const std::optional<WornItem>& gun, Vec2 mount) const;
  Vec2 Kick() const;
  Vec2 Nozzle() const;

  double cruisingSpd_ = 0;
  bool clearSpeedCost = false;
  double backgroundDir = 0;

  // What a take-off gains each frame.
  double zoomIncrement = 0;
  double speedIncrement = 0;
  Vec2 warpJump_;

  double scaleFloatingFactor = 1;
  double scaleFloatingMod = 0;
  // Frames drawn, which the flames go by.
  int sprCount = 0;
  double speedShieldIndex = 0;
};

}  // namespace kelvoran
