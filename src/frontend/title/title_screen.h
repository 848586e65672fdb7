#pragma once

#include <optional>

#include "core/game_object.h"
#include "frontend/title/backdrop_camera.h"
#include "frontend/title/hand_over.h"
#include "frontend/title/intro.h"
#include "frontend/title/slot_list.h"
#include "frontend/title/slot_summary.h"
#include "frontend/title/title_layout.h"
#include "frontend/title/title_overlay.h"

namespace kelvoran {

// The main menu. It has no room of its own: it is drawn over the level of the game that was played last,
// which runs on behind it without its player. Every game is started or continued from here.
class obj_TitleScreenController : public GameObject {
 public:
  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDrawScreen(Canvas& canvas) override;
  void OnDrawOverScreen(Canvas& canvas) override;

  // Takes the menu down and heads for that game, by way of the choice of permanent death if it has one.
  void Choose(const SlotChoice& chosen);

  TitleLayout layout;
  SlotSummaries summaries;

 private:
  enum class Phase { Intro, Fade, Menu, Overlay, DeathChoice, HandOver };

  void Press(Vec2 point);
  void Release(Vec2 point);
  void StepMenuFade();
  void StepOverlay();
  void ShowMenu(bool show);
  void StartHandOver();
  double MenuVeil() const;

  Phase phase = Phase::Intro;
  bool showMenu = false;
  // Frames left of the fade into the menu, and of the one out of the title.
  int menuCount = 0;
  int loadCount = 0;
  SlotChoice choice;

  BackdropCamera camera;
  Intro intro;
  SlotList list;
  // As they stood when the title came up.
  LocalLeaderboards scores;
  std::optional<TitleOverlay> overlay;
};

}  // namespace kelvoran
