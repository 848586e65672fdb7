/*
 * Sells a jump to the selected wormhole in two taps. Tap, Draw and NoteBox test the offer and then
 * the price in the same order, so that what is shown, the room kept for it and the effect of a tap
 * agree. The map disarms the button when the selection changes or a route is marked.
 */
#include "home/maps/sector/warp_jump.h"

#include <string>
#include <string_view>
#include <utility>

#include "assets/sounds.h"
#include "core/game.h"
#include "core/respawn.h"
#include "core/scores/achievements.h"
#include "core/toolkit/balances.h"
#include "core/toolkit/pop_up.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr double kRow = 35;
// Where the cost beside the button begins, at GUI scale 1.
constexpr double kCostLeft = 237.5;
constexpr std::string_view kCannotPay = "Not enough crytal for warp-jump";

std::string CostNote(const WarpOffer& offer) { return ShownNumber(offer.warpJumpCost) + " Crystal cost."; }

// A balance equal to the cost is enough.
bool CanPay(const WarpOffer& offer) { return offer.warpJumpCost <= TheState().Crystal; }

void Jump(const WarpOffer& offer) {
  PlayEffect(snd_WarpJump);
  AddAchievement(Achievement::WarpJump);
  SaveCrystal(-offer.warpJumpCost);
  GameState& state = TheState();
  state.Respawn = state.WormHoleRespawn = false;
  PlaceShipAt(state, {offer.sector, offer.wormhole});
}

}  // namespace

// Only the position is scaled here, because MapButton scales the size itself.
WarpJumpButton::WarpJumpButton() : button_(Vec2{125, kRow} * TheSettings().GlobalScale, {150, 70}) {}

bool WarpJumpButton::Tap(const std::optional<WarpOffer>& offer) {
  ClickSound();
  if (!offer) return false;
  // Tested on the confirming tap too, so crystal spent since the first tap stops the jump.
  if (!CanPay(*offer)) {
    WarningPopUp("Sorry boss, there is not enought Crystal for warp-jump.");
    return false;
  }
  // The exchange arms the button and yields its former state: the first tap gets false and only
  // warns, the second gets true and jumps.
  if (!std::exchange(warpJumpConfirm, true)) {
    WarnRespawn(offer->warpJumpCost);
    return false;
  }
  Jump(*offer);
  return true;
}

void WarpJumpButton::Draw(Canvas& canvas, const StarMapControls& controls,
                          const std::optional<WarpOffer>& offer) const {
  if (!offer) {
    controls.DrawNoWormhole(canvas, kNotesLeft);
    return;
  }
  if (!CanPay(*offer)) {
    // No button is drawn in this case, so the note starts further left. The cost below starts at
    // 237.5, clear of a button that ends at 125 + 75 = 200.
    controls.DrawNote(canvas, {kNotesLeft, kRow}, kCannotPay, kRed);
    return;
  }
  if (warpJumpConfirm) {
    const Color rim = CrystalColor();
    button_.Draw(canvas, "CONFIRM", rim, 1, CrystalColor());
  } else {
    button_.Draw(canvas, "WARP-JUMP", kRed);
  }
  controls.DrawNote(canvas, {kCostLeft, kRow}, CostNote(*offer), CrystalColor());
}

Rect WarpJumpButton::NoteBox(const StarMapControls& controls, const std::optional<WarpOffer>& offer) const {
  if (!offer) return controls.NoWormholeBox(kNotesLeft);
  if (!CanPay(*offer)) return controls.NoteBox({kNotesLeft, kRow}, kCannotPay);
  return controls.NoteBox({kCostLeft, kRow}, CostNote(*offer));
}

}  // namespace kelvoran
