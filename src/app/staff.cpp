/*
 * Creates the title, implants, overlays and HUD in TheWorld at the place that the caller gives, so
 * that a level can ask for them through LevelStaff alone.
 */
#include "app/staff.h"

#include "core/game.h"
#include "frontend/title/title_screen.h"
#include "hud/hud.h"
#include "hud/layers/below_drawer.h"
#include "hud/layers/over_drawer.h"
#include "hud/talk/talk_controller.h"
#include "progression/active/make_ability.h"
#include "progression/implants.h"

namespace kelvoran {

void Staff::CreateTitle(Vec2 at) { TheWorld().Create<obj_TitleScreenController>(at); }

void Staff::CreateImplants(Vec2 at) { CreateIMPLANTS(at); }

void Staff::CreateOverlays(Vec2 at) {
  TheWorld().Create<obj_TalkController>(at);
  TheWorld().Create<obj_OverDrawer>(at);
  TheWorld().Create<obj_BelowDrawer>(at);
}

// CreateActiveAbility is handed over as a function; it is not called here.
void Staff::CreateHud(Vec2 at) { TheWorld().Create<obj_GUIParent>(at, CreateActiveAbility); }

}  // namespace kelvoran
