#pragma once

#include "core/game_object.h"

namespace kelvoran {

// Something that takes over the screen. OnPanel is set for as long as the room holds one, and every button
// then ignores input. A panel never sees the release that opened it.
class ModalPanel : public GameObject {
 public:
  void OnCreate() override;
  void OnBeginStep() override { listening_ = true; }
  void OnRemove() override;

 protected:
  bool IsListening() const { return listening_; }
  static void DimScreen(Canvas& canvas);

 private:
  bool listening_ = false;
};

// Sets OnPanel exactly when the present room holds a panel.
void RefreshOnPanel();

}  // namespace kelvoran
