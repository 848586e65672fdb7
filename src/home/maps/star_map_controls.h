#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/palette.h"
#include "core/toolkit/texts.h"
#include "core/vocabulary.h"
#include "hud/help/tips.h"

namespace kelvoran {

// Where a pointed button lies on the display.
struct MapButton {
  // The size is given at GUI scale 1.
  MapButton(Vec2 at, Vec2 size);

  bool Holds(Vec2 point) const;
  Rect Face() const { return Rect::Around(centre, width, height); }
  void Draw(Canvas& canvas, std::string_view label, Color rim, double labelScale = 1,
            Color labelColor = kWhite) const;

  Vec2 centre;
  double width;
  double height;
};

// The buttons and notes round the edge of the sector map, which the galaxy map has in the same places.
class StarMapControls {
 public:
  enum class Control { None, Back, Mission, MarkRoute, Info };

  struct Look {
    // In crystal, of flying to the selection.
    double warpSpeedCost = 0;
    // Where the notes begin, at GUI scale 1.
    double notesLeft = 0;
    bool hasInfo = true;
    bool tips = true;
    // The tutorial's arrow stands this many button heights below the middle of its button.
    double arrowDrop = 0;
    // Where the eclipse's banner stands, if it shows.
    std::optional<Rect> banner;
  };

  StarMapControls();

  // Says which control lies there, if any. The back arrow and the briefing it sees to itself.
  Control Tap(Vec2 point);
  void Draw(Canvas& canvas, const Look& look);
  // A line of text that begins at that point, given at GUI scale 1. It stops short of the INFO button, and of
  // the banner if one is given.
  void DrawNote(Canvas& canvas, Vec2 from, std::string_view text, Color color,
                const std::optional<Rect>& banner = {}) const;
  void DrawNoWormhole(Canvas& canvas, double notesLeft) const;
  // Where such a note stands on the display.
  Rect NoteBox(Vec2 from, std::string_view text, const std::optional<Rect>& banner = {}) const;
  Rect NoWormholeBox(double notesLeft) const;
  // Where its buttons stand on the display: the map keeps its names from under them.
  std::vector<Rect> Faces(const Look& look) const;

 private:
  // The same, from a point of the display.
  void DrawNoteAt(Canvas& canvas, Vec2 at, std::string_view text, Color color,
                  const std::optional<Rect>& banner) const;
  TextLook NoteLook(Color color) const;
  // How large a note from that point is set, to stop short of the INFO button and the banner.
  TextLook FittedNoteLook(Vec2 at, std::string_view text, Color color,
                          const std::optional<Rect>& banner) const;
  Rect NoteBoxAt(Vec2 at, std::string_view text, const std::optional<Rect>& banner) const;
  // Along a note's row from that point to two spaces short of the banner.
  double RoomBeside(const Rect& banner, Vec2 at) const;
  Vec2 WarpSpeedLineAt(const Look& look) const;
  // The tutorial's arrow to MARK ROUTE: whether it shows, how far below the button it stands, and all it
  // covers.
  bool ShowsArrow(const Look& look) const;
  double ArrowDistance(const Look& look) const;
  Rect ArrowReach(const Look& look) const;

  double mainScale;
  Vec2 back_;
  MapButton mission_;
  MapButton markRoute_;
  MapButton info_;
  // Frames for which MARK ROUTE still looks pressed.
  int markedCount_ = 0;
  TutorialArrow arrow_;
};

}  // namespace kelvoran
