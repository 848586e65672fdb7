/*
 * Has the droid speak of the first need that applies, tried in the order eclipse, Crystal, scrap,
 * Essence, and cheers at random when none does.
 */
#include "hud/help/advice.h"

#include "actors/droid/droid.h"
#include "actors/talk/talk.h"
#include "core/game.h"
#include "core/overlay_base.h"

namespace kelvoran {
namespace {

std::string Advice(const GameState& state) {
  const OverlayBase* overlay = TheStage().OverDrawer.Get();
  // The overlay may be gone, so it is tested before its eclipse flag is read.
  if (state.GameMode == PlayMode::Darkness && overlay != nullptr && overlay->eclipse) {
    return "This system is eclipsed. We need to flee to any system that is not eclipsed yet";
  }
  // The limit itself still counts as want: 200 Crystal brings this remark, while 201 passes on to
  // the scrap.
  if (state.Crystal <= 200) return "We need Crystal. We could collect it from asteroids or planets";
  if (state.RefinedScrap <= 500) {
    return "We need Scrap.We could try to hack something or destroy any enemy robot or ship.";
  }
  if (state.PointsLeft <= 0) return "If could get some Essence by collecting the remains of any monster.";
  return TheRandom().Pick<std::string>({"We are doing fine boss.", state.SaveName + " rulez!",
                                        "We make a good team.", "My awesomeness is unfathomable.",
                                        "Much wow! very me!"});
}

}  // namespace

void AskrUrivo(obj_rUrivoParent& droid) { Talk(droid, Situation::Remark, Advice(TheState())); }

}  // namespace kelvoran
