/*
 * Raises OnPanel as a panel is created, and recounts it as one goes, since another may still be
 * open.
 */
#include "core/toolkit/modal_panel.h"

#include "core/game.h"

namespace kelvoran {
namespace {

constexpr double kDepthOverAll = -1e8;

}  // namespace

void ModalPanel::OnCreate() {
  depth = kDepthOverAll;
  TheStage().OnPanel = true;
}

void ModalPanel::OnRemove() { RefreshOnPanel(); }

void ModalPanel::DimScreen(Canvas& canvas) {
  canvas.Fill({kBlack, 0.5});
  canvas.MarkCover();
}

void RefreshOnPanel() { TheStage().OnPanel = TheWorld().Any<ModalPanel>(); }

}  // namespace kelvoran
