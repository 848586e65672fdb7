/*
 * Maps an ability id to its class and creates that object in the world, handing it back as a
 * HotbarAbility pointer.
 */
#include "progression/active/make_ability.h"

#include "core/game.h"
#include "progression/active/active_berserk.h"
#include "progression/active/active_bomb.h"
#include "progression/active/active_charge.h"
#include "progression/active/active_chrono.h"
#include "progression/active/active_confuse.h"
#include "progression/active/active_ethereal.h"
#include "progression/active/active_heal.h"
#include "progression/active/active_kinetics.h"
#include "progression/active/active_push.h"
#include "progression/active/active_teleport.h"

namespace kelvoran {
namespace {

// The return converts the pointer implicitly, so a class that does not derive from HotbarAbility
// will not compile here.
template <class T>
HotbarAbility* Make() {
  return &TheWorld().Create<T>({});
}

}  // namespace

HotbarAbility* CreateActiveAbility(AbilityId ability) {
  switch (ability) {
    using enum AbilityId;
    case Berserk:
      return Make<obj_ActiveBerserk>();
    case Bomb:
      return Make<obj_ActiveBomb>();
    case Charge:
      return Make<obj_ActiveCharge>();
    case Confuse:
      return Make<obj_ActiveConfuse>();
    case Chrono:
      return Make<obj_ActiveChrono>();
    case Ether:
      return Make<obj_ActiveEthereal>();
    case Heal:
      return Make<obj_ActiveHeal>();
    // Some ids and class names differ, as here. The id in the case must match the one that the
    // class's constructor passes to its base.
    case Vortex:
      return Make<obj_ActiveKinetics>();
    case Nix:
      return Make<obj_ActivePush>();
    case Warp:
      return Make<obj_ActiveTeleport>();
    // An active ability without a case above ends up here too, so callers must be ready for null.
    default:
      return nullptr;
  }
}

}  // namespace kelvoran
