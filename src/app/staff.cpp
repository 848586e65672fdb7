#include "app/staff.h"

#include "core/game.h"
#include "frontend/title/title_screen.h"
#include "hud/hud.h"

namespace kelvoran {
namespace {

HotbarAbility* CreateAbility(AbilityId /*ability*/) { return nullptr; }

}  // namespace

void Staff::CreateTitle(Vec2 at) { TheWorld().Create<obj_TitleScreenController>(at); }

void Staff::CreateImplants(Vec2 /*at*/) {}

void Staff::CreateOverlays(Vec2 /*at*/) {}

void Staff::CreateHud(Vec2 at) { TheWorld().Create<obj_GUIParent>(at, CreateAbility); }

}  // namespace kelvoran
