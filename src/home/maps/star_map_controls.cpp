#include "home/maps/star_map_controls.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/quest.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "home/base/arrival.h"
#include "home/base/briefings.h"
#include "home/maps/map_drawing.h"

namespace kelvoran {
namespace {

constexpr double kFirstRow = 35;
constexpr double kSecondRow = 105;
constexpr double kBackReach = 50;
constexpr int kMarkedFrames = 8;
// The share of a button's width that its label may take.
constexpr double kLabelRoom = 0.78;
// A note set at less than this share of its size beside the eclipse's banner could hardly be read.
constexpr double kLeastNoteShare = 0.5;

constexpr std::string_view kArrowWords = "Mark#Route";
constexpr std::string_view kNoWormhole = "No linked wormhole selected";
constexpr std::string_view kRouteHelp =
    "After marking anything, a green arrow will indicate you the direction and distance to it.";
constexpr std::string_view kWarpJumpHelp =
    "You can spend crystal in order to warp-jump to any selected wormhole if it has been liked to the "
    "Ulvarin by diving into it.";

std::string WarpSpeedLine(double cost) {
  return "Warp Speed Cost: " + ShownNumber(Round(cost)) + " Crystal.";
}

// Every figure as wide as a nought, so that the line keeps its place as the cost changes.
std::string WidestWarpSpeedLine(double cost) {
  std::string line = WarpSpeedLine(cost);
  std::ranges::replace_if(
      line, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }, '0');
  return line;
}

bool SameRow(Vec2 at, Vec2 size, const Rect& box) {
  return at.y - size.y / 2 < box.bottom && at.y + size.y / 2 > box.top;
}

}  // namespace

MapButton::MapButton(Vec2 at, Vec2 size)
    : centre(at), width(size.x * TheSettings().GlobalScale), height(size.y * TheSettings().GlobalScale) {}

bool MapButton::Holds(Vec2 point) const { return PointInRomboid(point, centre, width, height); }

void MapButton::Draw(Canvas& canvas, std::string_view label, Color rim, double labelScale,
                     Color labelColor) const {
  DrawButton(canvas, centre, width, height, rim);
  DrawButtonLabel(canvas, centre, label, labelScale * TheSettings().GlobalScale,
                  labelScale * kLabelRoom * width, labelColor);
}

StarMapControls::StarMapControls()
    : mainScale(TheSettings().GlobalScale),
      back_{DisplaySize().x - 75 * mainScale, 75 * mainScale},
      mission_({DisplaySize().x / 2, DisplaySize().y}, {400, 150}),
      markRoute_({DisplaySize().x - 225 * mainScale, kFirstRow * mainScale}, {200, 70}),
      info_({DisplaySize().x / 2, kFirstRow * mainScale}, {150, 70}) {}

StarMapControls::Control StarMapControls::Tap(Vec2 point) {
  if (Distance(point, back_) < kBackReach * mainScale) {
    ClickSound();
    SpawnPlayer();
    return Control::Back;
  }
  if (mission_.Holds(point)) {
    ClickSound();
    ShowMissionInfo();
    return Control::Mission;
  }
  if (markRoute_.Holds(point)) {
    markedCount_ = kMarkedFrames;
    return Control::MarkRoute;
  }
  return info_.Holds(point) ? Control::Info : Control::None;
}

void StarMapControls::Draw(Canvas& canvas, const Look& look) {
  DrawArrowBack(canvas, back_, mainScale);
  const Vec2 warpSpeed = WarpSpeedLineAt(look);
  DrawNoteAt(canvas, warpSpeed, WarpSpeedLine(look.warpSpeedCost), CrystalColor(), look.banner);
  DrawInfoButton(canvas, {35 * mainScale, warpSpeed.y}, "Warp Speed", WarpSpeedExplained(), mainScale);
  DrawInfoButton(canvas, Vec2{35, kFirstRow} * mainScale, "Warp-Jump", kWarpJumpHelp, mainScale);
  info_.Draw(canvas, "INFO", look.hasInfo ? kGreen : kGrey);

  markRoute_.Draw(canvas, "MARK ROUTE", kGreen, markedCount_ > 0 ? 1 : 1.1);
  markedCount_ = std::max(0, markedCount_ - 1);
  DrawInfoButton(canvas, markRoute_.centre - Vec2{125 * mainScale, 0}, "Route", kRouteHelp, mainScale);
  if (ShowsArrow(look)) arrow_.TextArrow(canvas, markRoute_.centre, -90, ArrowDistance(look), kArrowWords);

  // Only its upper half shows.
  DrawButton(canvas, mission_.centre, mission_.width, mission_.height, kWhite, Canvas::Press::OnEdge);
  DrawButtonLabel(canvas, mission_.centre - Vec2{0, mission_.height / 4}, "Mission Info", 1.5 * mainScale,
                  kLabelRoom * mission_.width);
}

// A note beside the INFO button stops short of it, and two spaces short of a banner on its line: at a large
// GUI scale it is set smaller.
void StarMapControls::DrawNote(Canvas& canvas, Vec2 from, std::string_view text, Color color,
                               const std::optional<Rect>& banner) const {
  DrawNoteAt(canvas, from * mainScale, text, color, banner);
}

void StarMapControls::DrawNoteAt(Canvas& canvas, Vec2 at, std::string_view text, Color color,
                                 const std::optional<Rect>& banner) const {
  DrawTextBorder(canvas, at, text, FittedNoteLook(at, text, color, banner));
}

TextLook StarMapControls::FittedNoteLook(Vec2 at, std::string_view text, Color color,
                                         const std::optional<Rect>& banner) const {
  TextLook look = NoteLook(color);
  const Vec2 size = MeasureTextBorder(text, look);
  const Rect info = info_.Face();
  double room = at.y - size.y / 2 < info.bottom ? info.left - at.x : size.x;
  if (banner && SameRow(at, size, *banner)) room = std::min(room, RoomBeside(*banner, at));
  if (size.x > room) look.scale *= room / size.x;
  return look;
}

Rect StarMapControls::NoteBoxAt(Vec2 at, std::string_view text, const std::optional<Rect>& banner) const {
  const Vec2 size = MeasureTextBorder(text, FittedNoteLook(at, text, kWhite, banner));
  return {at.x, at.y - size.y / 2, at.x + size.x, at.y + size.y / 2};
}

Rect StarMapControls::NoteBox(Vec2 from, std::string_view text, const std::optional<Rect>& banner) const {
  return NoteBoxAt(from * mainScale, text, banner);
}

TextLook StarMapControls::NoteLook(Color color) const {
  return {.color = color, .scale = mainScale, .font = font_Normal, .align = kMiddleLeft};
}

double StarMapControls::RoomBeside(const Rect& banner, Vec2 at) const {
  return banner.left - MeasureText("  ", NoteLook(kWhite)).x - at.x;
}

// Beside the countdown at a large GUI scale the line of the warp speed's cost would have to be set smaller:
// it takes a line of its own under the banner instead, by the least that clears it, where nothing else
// stands there and it fits the window. Otherwise it stays beside it, set smaller, unless that would be past
// reading, as beside a long countdown.
Vec2 StarMapControls::WarpSpeedLineAt(const Look& look) const {
  const Vec2 at = Vec2{look.notesLeft, kSecondRow} * mainScale;
  if (!look.banner) return at;
  const Vec2 size = MeasureTextBorder(WidestWarpSpeedLine(look.warpSpeedCost), NoteLook(kWhite));
  const double beside = RoomBeside(*look.banner, at);
  if (!SameRow(at, size, *look.banner) || size.x <= beside) return at;
  const Vec2 below{at.x, look.banner->bottom + size.y / 2};
  const Rect line{below.x, below.y - size.y / 2, below.x + size.x, below.y + size.y / 2};
  const auto meets = [&](const Rect& box) {
    return line.left < box.right && box.left < line.right && line.top < box.bottom && box.top < line.bottom;
  };
  const bool room = line.right <= DisplaySize().x && !(ShowsArrow(look) && meets(ArrowReach(look)));
  return room || kLeastNoteShare * size.x > beside ? below : at;
}

bool StarMapControls::ShowsArrow(const Look& look) const {
  return look.tips && TheState().Quest == kQuestMarkRoute;
}

// Below MARK ROUTE, pointing up at it, and further down by the least that keeps it off the banner, where a
// long countdown at a large GUI scale reaches under it.
double StarMapControls::ArrowDistance(const Look& look) const {
  const double distance = look.arrowDrop * markRoute_.height;
  if (!look.banner) return distance;
  const Rect reach = TutorialArrow::Reach(markRoute_.centre, -90, distance, kArrowWords);
  const Rect& banner = *look.banner;
  const bool meets = reach.left < banner.right && banner.left < reach.right && reach.top < banner.bottom &&
                     banner.top < reach.bottom;
  return meets ? distance + banner.bottom - reach.top : distance;
}

Rect StarMapControls::ArrowReach(const Look& look) const {
  return TutorialArrow::Reach(markRoute_.centre, -90, ArrowDistance(look), kArrowWords);
}

std::vector<Rect> StarMapControls::Faces(const Look& look) const {
  const Vec2 warpSpeed = WarpSpeedLineAt(look);
  std::vector<Rect> faces{Rect::Around(back_, 2 * kBackReach * mainScale, 2 * kBackReach * mainScale),
                          mission_.Face(),
                          markRoute_.Face(),
                          info_.Face(),
                          InfoButtonBox(markRoute_.centre - Vec2{125 * mainScale, 0}, mainScale),
                          InfoButtonBox(Vec2{35, kFirstRow} * mainScale, mainScale),
                          InfoButtonBox({35 * mainScale, warpSpeed.y}, mainScale),
                          NoteBoxAt(warpSpeed, WidestWarpSpeedLine(look.warpSpeedCost), look.banner)};
  if (ShowsArrow(look)) faces.push_back(ArrowReach(look));
  return faces;
}

void StarMapControls::DrawNoWormhole(Canvas& canvas, double notesLeft) const {
  DrawNote(canvas, {notesLeft, kFirstRow}, kNoWormhole, kRed);
}

Rect StarMapControls::NoWormholeBox(double notesLeft) const {
  return NoteBox({notesLeft, kFirstRow}, kNoWormhole);
}

}  // namespace kelvoran
