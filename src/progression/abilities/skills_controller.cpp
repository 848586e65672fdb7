#include "progression/abilities/skills_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/ability_table.h"
#include "core/game.h"
#include "core/saves/save_game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/texts.h"
#include "home/base/arrival.h"
#include "home/base/chronian_menu.h"
#include "progression/abilities/ability_case.h"
#include "progression/abilities/ability_node.h"
#include "progression/abilities/reset_abilities.h"
#include "progression/abilities/skills.h"

namespace kelvoran {
namespace {

// Behind the Chronians and everything else.
constexpr double kBackgroundDepth = 1000;
constexpr int kNodesARow = 5;
// The back arrow's size beside the other screens' arrows.
constexpr double kLarger = 1.5;
// The top of the right column, under the back arrow's corner.
constexpr int kTopRightCase = 5;

// As shares of the display's height.
constexpr double kActiveTitle = 0.145;
constexpr double kActiveBand = 0.265;
constexpr double kPassiveTitle = 0.55;
constexpr double kPassiveBand = 0.67;
constexpr double kRowGap = 0.14;

constexpr double kTitlePieceWidth = 75;
constexpr double kTitleScale = 1.5;
// The smallest share of that to which a large GUI scale may shrink the rulers.
constexpr double kLeastTitleScale = 0.5;
// Before the GUI scale: the line of the badges, and the foot of the essence disc below it.
constexpr double kBadgesTop = 55;
constexpr double kBadgesFoot = kBadgesTop + 36;
constexpr double kBadgesGap = 150;
// Before the GUI scale: the reset button's middle above the foot of the screen, and its half height.
constexpr double kResetRise = 50;
constexpr double kResetHalf = 25;
// Neighbouring lines may share this much of the smaller one's height: what their glyphs leave blank.
constexpr double kBlankLine = 0.15;

// The rulers, then the rows of nodes, top to bottom: the active ruler, its two rows, the passive ruler and
// its two rows.
struct BandLayout {
  std::array<double, 6> at;
  double titleScale = kTitleScale;
};
constexpr int kRowsAfter[2] = {1, 4};

// Each line at its share of the height, but where a large GUI scale would lay it on the badges, on its
// neighbour or on the reset button, moved by the least that clears it; and where that does not clear them
// all, the rulers smaller. Should nothing clear the reset button, the lines keep clear of each other.
BandLayout LayOutBands(Vec2 display, double scale) {
  const std::array<double, 6> shares{kActiveTitle,  kActiveBand,  kActiveBand + kRowGap,
                                     kPassiveTitle, kPassiveBand, kPassiveBand + kRowGap};
  const double disc = AbilityNodeRadius(scale);
  const double unknown = MeasureTextBorder("?", {.scale = 2 * scale}).y;
  const double top = kBadgesFoot * scale;
  const double bottom = display.y - (kResetRise + kResetHalf) * scale;
  const auto layOut = [&](double titleScale, bool bounded) -> std::optional<BandLayout> {
    const double title = MeasureTextBorder(" Active ", {.scale = titleScale * scale}).y;
    const double afterTitle = std::max(title / 2 + unknown / 2 - kBlankLine * std::min(title, unknown),
                                       (0.5 - kBlankLine) * title + disc);
    const double afterRow = std::max(2 * disc, (1 - kBlankLine) * unknown);
    const std::array<double, 6> gaps{0, afterTitle, afterRow, afterTitle, afterTitle, afterRow};
    std::array<double, 6> highest{};
    double at = bounded ? bottom - disc : std::numeric_limits<double>::infinity();
    for (std::size_t line = 6; line-- > 0;) {
      highest[line] = at;
      at -= gaps[line];
    }
    BandLayout layout{.titleScale = titleScale};
    at = top + (0.5 - kBlankLine) * title;
    for (std::size_t line = 0; line < 6; ++line) {
      const double lowest = at + gaps[line];
      if (lowest > highest[line]) return std::nullopt;
      at = layout.at[line] = std::clamp(shares[line] * display.y, lowest, highest[line]);
    }
    return layout;
  };
  for (double titleScale = kTitleScale; titleScale >= kLeastTitleScale * kTitleScale; titleScale -= 0.1) {
    if (const auto layout = layOut(titleScale, true)) return *layout;
  }
  return *layOut(kTitleScale, false);
}

// How far the back arrow must go to the left of a place to stand clear of a disc: to the pixel, then closer.
// It goes no further than the display's left edge.
double ClearLeftOf(Vec2 at, double scale, Vec2 centre, double radius) {
  const auto clear = [&](double shift) { return ArrowBackGap(at - Vec2{shift, 0}, scale, centre) >= radius; };
  double far = 0;
  while (far < at.x && !clear(far)) far += 1;
  if (far == 0) return 0;
  double near = far - 1;
  for (int halving = 0; halving < 8; ++halving) {
    const double middle = (near + far) / 2;
    (clear(middle) ? far : near) = middle;
  }
  return far;
}

// Half of the pieces on either side of the title.
std::string RulerLine(std::string_view title, int pieces) {
  std::string run;
  for (int piece = 0; piece < pieces / 2; ++piece) run += " - ";
  return run + std::string(title) + run;
}

// The pieces of each ruler's run on either side of its title: as many as the display's width gives, but
// fewer where the run would reach the hotbar's columns or the back arrow. The two rulers take the same.
int RulerPieces(Vec2 display, const std::array<double, 2>& heights, double scale) {
  const TextLook look{.scale = scale};
  const double room = display.x - 4 * AbilityCasePlace(0, display).x;
  const auto* arrow = TheWorld().First<obj_AdminBackAbilities>();
  const auto fits = [&](std::string_view title, double height, int pieces) {
    const Vec2 size = MeasureTextBorder(RulerLine(title, pieces), look);
    if (size.x > room) return false;
    return arrow == nullptr || !arrow->Meets(Rect::Around({display.x / 2, height}, size.x, size.y));
  };
  int pieces = static_cast<int>(std::floor((display.x - 150) / kTitlePieceWidth));
  while (pieces > 1 && !(fits(" Active ", heights[0], pieces) && fits(" Passive ", heights[1], pieces)))
    pieces -= 2;
  return pieces;
}

}  // namespace

void obj_AbilitiesAdminController::OnCreate() {
  obj_AdminRoomControllerParent::OnCreate();
  StartAdminRoom();
  depth = kBackgroundDepth;
  CreateMenuChronians();
  Stage& stage = TheStage();
  stage.CaseSelected = {};
  stage.OnPanel = false;
  if (ThePad().connected) stage.BackRoom = rm_Admin;
  TheWorld().Create<obj_AdminBackAbilities>(obj_AdminBackAbilities::Place());
  TheWorld().Create<obj_ResetAbilities>({w / 2, h - kResetRise * mainScale});
  CreateAbilityCases();
  CreateNodes();
  stage.Cursor = stage.FirstCursor = TheWorld().First<obj_AbilityNode>();
  stage.Loading = false;
}

void obj_AbilitiesAdminController::OnStep() {
  obj_AdminRoomControllerParent::OnStep();
  if (std::exchange(firstStep, false)) {
    for (auto& node : TheWorld().All<obj_AbilityNode>()) node.ReadCount();
  }
  if (TheInput().KeyOf(Key::Backspace).held) SaveAbilities();
  if (ThePad().ButtonOf(engine::PadControl::B).released) LeaveForHub();
  GamepadCursor();
}

void obj_AbilitiesAdminController::OnSecureSave() { SaveAbilities(); }

// Also on the way to the options screen, from which the player may leave for play.
void obj_AbilitiesAdminController::OnRoomEnd() {
  obj_AdminRoomControllerParent::OnRoomEnd();
  SaveAbilities();
}

void obj_AbilitiesAdminController::OnDraw(Canvas& canvas) {
  const Vec2 centre{w / 2, h / 2};
  canvas.Circle(centre, Distance({}, centre), kCyan, kBlack);
  const BandLayout bands = LayOutBands({w, h}, mainScale);
  const double scale = bands.titleScale * mainScale;
  const int pieces = RulerPieces({w, h}, {bands.at[0], bands.at[3]}, scale);
  DrawTextBorder(canvas, {w / 2, bands.at[0]}, RulerLine(" Active ", pieces), {.scale = scale});
  DrawTextBorder(canvas, {w / 2, bands.at[3]}, RulerLine(" Passive ", pieces), {.scale = scale});
  DrawGamepadCursor(canvas);
}

void obj_AbilitiesAdminController::OnDrawScreen(Canvas& canvas) {
  const double top = kBadgesTop * mainScale;
  const double gap = kBadgesGap * mainScale;
  badges.DrawChronian(canvas, {w / 2 - gap, top});
  badges.DrawPower(canvas, {w / 2, top});
  badges.DrawCrystal(canvas, {w / 2 + gap, top});
}

void obj_AbilitiesAdminController::GoBack() {
  SaveAbilities();
  SpawnPlayer();
}

void obj_AbilitiesAdminController::CreateNodes() const {
  std::vector<AbilityId> bands[2];
  for (int i = 0; i < kAbilities; ++i) {
    const auto ability = static_cast<AbilityId>(i);
    if (SoldInSkillsRoom(ability)) bands[AbilityActive(ability) ? 0 : 1].push_back(ability);
  }
  const BandLayout layout = LayOutBands({w, h}, mainScale);
  const double title = MeasureTextBorder(" Active ", {.scale = layout.titleScale * mainScale}).y;
  for (int band = 0; band < 2; ++band) {
    const double rows[2] = {layout.at[kRowsAfter[band]], layout.at[kRowsAfter[band] + 1]};
    const double rulerFoot = layout.at[kRowsAfter[band] - 1] + (0.5 - kBlankLine) * title;
    for (int place = 0; place < std::ssize(bands[band]); ++place) {
      auto& node = TheWorld().Create<obj_AbilityNode>(AbilityNodePlace(place, rows, w), bands[band][place]);
      if (place < kNodesARow) node.markCeiling = rulerFoot;
    }
  }
}

void obj_AbilitiesAdminController::LeaveForHub() const {
  SaveAbilities();
  TheStage().OnPanel = false;
  TheWorld().GoTo(rm_Admin);
}

void obj_AdminBackAbilities::OnPointerOver(const PointerEvent& event) {
  if (FilledAbilityCaseAt(event.inRoom) == nullptr) obj_AdminBack::OnPointerOver(event);
}

void obj_AdminBackAbilities::OnDraw(Canvas& canvas) {
  DrawArrowBack(canvas, Position(), kLarger * mainScale);
}

void obj_AdminBackAbilities::OnStep() { MoveTo(Place()); }

bool obj_AdminBackAbilities::Meets(const Rect& box) const {
  return ArrowBackMeets(Position(), kLarger * mainScale, box);
}

// Half as large again as the other screens' arrows, it stands as much further in from the right edge as keeps
// it and its shadow inside. Where it would reach the disc of the top right case below it, it gives way to the
// left by the least that clears the disc: the disc of the case picked up while the case holds an ability,
// which the player may pick up at any time, and the small one of an empty case otherwise.
Vec2 obj_AdminBackAbilities::Place() {
  const double scale = kLarger * TheSettings().GlobalScale;
  const Vec2 display = DisplaySize();
  const Vec2 corner{display.x - ArrowBackReach(scale), BackArrowPlace().y};
  const double radius = AbilityCaseRadius(display);
  const bool filled = TheState().AbilityCaseIndex.at(kTopRightCase).has_value();
  const double disc = filled ? radius : EmptyAbilityCaseRadius(display);
  return corner - Vec2{ClearLeftOf(corner, scale, AbilityCasePlace(kTopRightCase, display), disc), 0};
}

void obj_AdminBackAbilities::GoBack() {
  SaveAbilities();
  TheStage().OnPanel = false;
  obj_AdminBack::GoBack();
}

Vec2 AbilityNodePlace(int place, const double (&rows)[2], double width) {
  const int column = place % kNodesARow;
  return {width * (column + 1) / (kNodesARow + 1), rows[place / kNodesARow]};
}

}  // namespace kelvoran
