#include "app/staff.h"

#include "core/game.h"
#include "frontend/title/title_screen.h"

namespace kelvoran {

void Staff::CreateTitle(Vec2 at) { TheWorld().Create<obj_TitleScreenController>(at); }

void Staff::CreateImplants(Vec2 /*at*/) {}

void Staff::CreateOverlays(Vec2 /*at*/) {}

void Staff::CreateHud(Vec2 /*at*/) {}

}  // namespace kelvoran
