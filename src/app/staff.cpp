#include "app/staff.h"

#include "core/game.h"

namespace kelvoran {

void Staff::CreateTitle(Vec2 /*at*/) {}

void Staff::CreateImplants(Vec2 /*at*/) {}

void Staff::CreateOverlays(Vec2 /*at*/) {}

void Staff::CreateHud(Vec2 /*at*/) {}

}  // namespace kelvoran
