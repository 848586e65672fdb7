#pragma once

#include "core/vocabulary.h"

// What a scan shows of an actor.
namespace kelvoran {

class Creep;
class obj_AliveParent;

// Rings of its life and its shield, and its Power.
void DrawScanned(Canvas& canvas, const obj_AliveParent& actor);
// How far it would see a player of that stealth level, which it notes in its viewDist.
void DrawViewCone(Canvas& canvas, obj_AliveParent& enemy, double stealthLvl);
// The area that its present attack will hit.
void DrawTeleg(Canvas& canvas, const Creep& creature, Paint paint);

// Gives its dot a colour by its strength.
void SetScannedColour(obj_AliveParent& actor);

// OnView, widened by the reach of its sight.
bool IsSightOnView(const obj_AliveParent& actor);
// Of another side than the player's, and no Chronian.
bool MayBeHostile(const obj_AliveParent& actor);

}  // namespace kelvoran
