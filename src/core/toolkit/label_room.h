#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/vocabulary.h"

namespace kelvoran {

// Keeps labels off each other. Each stands where it asks to, unless that lies on one set before it or on
// something blocked: then it moves up or down by the least that clears them, and stays inside the bounds.
// A label that cannot be cleared keeps its own place, and so does one that asks to stand wholly outside the
// bounds, where nobody sees it. Labels that keep together, as a stack, move as one.
//
// A room that lives from frame to frame, begun anew in each, keeps a label that names its owner where it
// stood in the last frame, moved along with what it stands beside, until that place is taken or one nearer
// its own is clearly better: so the labels hold still while the view moves a little, rather than swap sides.
//
//   LabelRoom room(screen);
//   room.Block(radar);
//   DrawTextBorder(canvas, room.Place(at, MeasureText(label, look)), label, look);
class LabelRoom {
 public:
  explicit LabelRoom(const Rect& bounds) : bounds_(bounds) {}

  // Forgets the labels set, and remembers where those with an owner stood.
  void Begin(const Rect& bounds);
  void Block(const Rect& box) { taken_.push_back(box); }
  // Something drawn over the labels, such as a button of the screen: a label moves out from under it where a
  // short move does that, and otherwise stands beneath it rather than far from what it names. While the view
  // pans at the same size, a label that it carries in under a cover passes beneath it, and comes out only
  // once the view has stood still a moment: one that hopped out would hop back as soon as the cover passed.
  void Cover(const Rect& box) { covers_.push_back(box); }
  // Gives the centre at which a label of that size is to be drawn, and keeps its room.
  Vec2 Place(Vec2 at, Vec2 size, const void* owner = nullptr);
  // Gives how far down (up, if negative) the labels in those boxes are to be drawn, and keeps their room.
  double Place(std::span<const Rect> together);

  // The inside of a circle, such as another body's ring.
  struct Round {
    Vec2 centre;
    double radius = 0;
  };
  // The same, out of those rounds too where a move of no more than `reach` sets them there as well.
  double Place(std::span<const Rect> together, std::span<const Round> outside, double reach,
               const void* owner = nullptr);
  // How far down that call would move them, keeping nothing.
  double Shift(std::span<const Rect> together, std::span<const Round> outside, double reach,
               const void* owner = nullptr) const;

  // For labels that can stand elsewhere round what they name, turned about it: whether they stand off the
  // labels set before, the covers (unless they may pass under them), out of those rounds and inside the
  // bounds, or no further over their edge than `slack`.
  bool Clear(std::span<const Rect> together, std::span<const Round> outside, bool underCovers,
             double slack = 0) const;
  // Keeps their room where they stand, turned that far about what they name.
  void Keep(std::span<const Rect> together, double turn, const void* owner);
  // How far the owner's labels were turned in the frame before: 0 for those that were not.
  double TurnBefore(const void* owner) const;
  // While the view pans, and a moment after, labels carried under a cover pass beneath it.
  bool Panning() const;

 private:
  struct Choice {
    double shift = 0;
    // Out of sight they are in nobody's way, and keep no room.
    bool inSight = true;
  };
  Choice Find(std::span<const Rect> together, std::span<const Round> outside, double reach,
              const void* owner) const;

  // What Shift last found, for Place to take up when it asks the same while nothing has been set since: the
  // ring labels ask both in turn, and finding it is the dearest part of setting them.
  struct Asked {
    std::vector<Rect> together;
    std::vector<Round> outside;
    double reach = 0;
    const void* owner = nullptr;
    std::size_t taken = 0;
    std::size_t covers = 0;
    Choice choice;
  };
  bool SameAsked(std::span<const Rect> together, std::span<const Round> outside, double reach,
                 const void* owner) const;

  Rect bounds_;
  std::vector<Rect> taken_;
  std::vector<Rect> covers_;
  // The frames begun since the bounds last moved at the same size.
  int stillFrames_ = 0;
  // How far each owner's labels moved, in their own heights: in the frame before, and in this one.
  std::unordered_map<const void*, double> before_;
  std::unordered_map<const void*, double> now_;
  // How far each owner's labels were turned, where they were: in the frame before, and in this one.
  std::unordered_map<const void*, double> turnsBefore_;
  std::unordered_map<const void*, double> turnsNow_;
  mutable std::optional<Asked> asked_;
};

}  // namespace kelvoran
