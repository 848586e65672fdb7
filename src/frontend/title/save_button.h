#pragma once

#include <optional>
#include <vector>

#include "core/game_object.h"
#include "core/game_state.h"
#include "core/palette.h"
#include "frontend/title/slot_summary.h"
#include "frontend/title/title_layout.h"

namespace kelvoran {

class obj_TitleScreenController;

// One slot of the title's list; its position is on the display. A first tap arms it and a second acts: it
// continues the slot's game, or asks for a new agent's name. An empty slot unfolds into a face for each mode.
// The buttons move each other, so the list finds out what a tap hits before it lets any of them act.
class obj_SaveButton : public GameObject {
 public:
  struct Hit {
    enum class Part { Trailer, Tutorial, Skull, Face, Briefing };

    Part part = Part::Face;
    // Of a face or a briefing, while the modes are on offer.
    std::optional<PlayMode> mode;
  };

  obj_SaveButton(obj_TitleScreenController& title, int index);

  void OnDrawScreen(Canvas& canvas) override;

  std::optional<Hit> HitAt(Vec2 point) const;
  void Tap(const Hit& hit);
  void Disarm();

  int index;

 private:
  static constexpr int kTrainingSlot = 0;
  // The links over the first slot, in face heights.
  static constexpr double kTrailerLift = 1.5;
  static constexpr double kTutorialLift = 1;

  struct ModeFace {
    PlayMode mode;
    Vec2 at;
  };

  SlotSummary Summary() const;
  // None unless the slot is empty and armed.
  std::vector<ModeFace> ModeFaces() const;
  Vec2 AboveFace(double faceHeights) const;
  Vec2 SkullPlace() const;

  void TapFace(std::optional<PlayMode> mode);
  void Unfold();
  void PushNeighbours(double distance) const;
  void AskName(PlayMode mode);

  // save_button_drawing.cpp
  void DrawEmpty(Canvas& canvas) const;
  void DrawRunning(Canvas& canvas, const SlotSummary& summary) const;
  void DrawFinished(Canvas& canvas, const SlotCaption& caption) const;
  void DrawBig(Canvas& canvas, Vec2 at, std::string_view text, Color color = kWhite) const;
  // Where the slot's number stands: beside the face, and a long one beside a skull a little further in.
  Vec2 NumberPlace(std::string_view number, bool skull) const;
  void DrawData(Canvas& canvas, double line, std::string_view text, Color color = kWhite) const;

  obj_TitleScreenController& title;
  const TitleLayout& layout;
  bool confirm = false;
  // The mode whose face has been tapped once.
  std::optional<PlayMode> reConfirm;
};

}  // namespace kelvoran
