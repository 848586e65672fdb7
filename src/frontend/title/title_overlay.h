#pragma once

#include "frontend/title/pages.h"
#include "frontend/title/title_layout.h"

namespace kelvoran {

enum class TitlePage { Credits, Leaderboard };

// A page that takes the menu's place for a while, with a fade through white each way.
class TitleOverlay {
 public:
  // Frames that the veil over the menu takes to rise, and to fall.
  static constexpr int kFadeFrames = 24;

  // The scores are the title's, which it keeps from its start.
  TitleOverlay(TitlePage page, const LocalLeaderboards& scores) : page(page), scores(scores) {}

  void Step(const TitleLayout& layout);
  // Heads back to the menu by the shortest way.
  void Close();
  void Draw(Canvas& canvas, const TitleLayout& layout) const;

  bool HidesMenu() const { return stage == Stage::Shown || stage == Stage::Returning; }
  bool IsOver() const { return stage == Stage::Closing && veil < 0; }

 private:
  // The veil rises over the menu, falls over the page, rises over the page and falls over the menu.
  enum class Stage { Opening, Shown, Returning, Closing };

  TitlePage page;
  const LocalLeaderboards& scores;
  Stage stage = Stage::Opening;
  // In frames of its fade.
  int veil = 0;
  double creditsY = 0;
};

}  // namespace kelvoran
