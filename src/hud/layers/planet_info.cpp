#include "hud/layers/planet_info.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/label_room.h"
#include "core/toolkit/texts.h"
#include "hud/layers/marker_colors.h"
#include "space/bodies/planet.h"

namespace kelvoran {
namespace {

struct InfoRing {
  // As a multiple of the innermost.
  double size = 1;
  Color color;
  std::string_view label;
};

std::vector<InfoRing> RingsOf(const PlanetInfo& info, std::string_view chestLabel) {
  std::vector<InfoRing> rings;
  double size = 1;
  const auto add = [&](Color color, std::string_view label, double gapToNext) {
    rings.push_back({size, color, label});
    size += gapToNext;
  };
  if (info.empirePlanet) add(empireColor, "Emire#Weapon", 0.3);
  if (info.antenna) add(signalColor, "Antenna", 0);
  if (info.crystal) add(CrystalColor(), "CRYSTAL", 0.3);
  if (info.chest) add(chestColor, chestLabel, 0.4);
  if (info.distress) add(sosColor, "S.O.S", 0);
  return rings;
}

// The innermost ring is as wide as the planet, or a tenth of the view for one too small to read there.
double MapCircleScale(const Instance& planet) {
  const double viewWidth = TheView().width;
  const double width = planet.Width() < viewWidth / 20 ? viewWidth / 10 : planet.Width();
  return width / spr_Circle.width;
}

// As far as a label moves to keep out of a neighbour's rings, in its own heights: it still stands by its
// ring.
constexpr double kNeighbourReach = 2;

// Just inside the top of a ring of that scale.
Vec2 LabelPoint(Vec2 centre, double ringScale) {
  return centre - Vec2{0, 0.9 * spr_Circle.originY * ringScale};
}

// Each ring's label just inside its top, or above the one of the ring inside it where that one is in the
// way: the stack reads outward as the rings lie. Turned about the planet, by degrees clockwise, each stands
// as far round its own ring, and one in the way of the label inside it moves out along the same line.
std::vector<Rect> LabelStack(Vec2 centre, std::span<const Vec2> sizes, std::span<const double> ringScales,
                             double turn) {
  std::vector<Rect> stack;
  const double angle = turn * std::numbers::pi / 180;
  const Vec2 out{std::sin(angle), -std::cos(angle)};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const Vec2 size = sizes[i];
    Vec2 at = centre + out * (0.9 * spr_Circle.originY * ringScales[i]);
    if (!stack.empty() && turn == 0) {
      at.y = std::min(at.y, stack.back().top - size.y / 2);
    } else if (!stack.empty()) {
      // How far along the line it takes to clear the one inside it across, or up or down.
      const Rect& inner = stack.back();
      const Vec2 apart = (Vec2{inner.Width(), inner.Height()} + size) / 2;
      const Vec2 from = at - inner.Centre();
      double along = 0;
      if (std::abs(from.x) < apart.x && std::abs(from.y) < apart.y) {
        along = std::numeric_limits<double>::infinity();
        if (std::abs(out.x) > 1e-9)
          along = std::min(along, (apart.x - std::copysign(1.0, out.x) * from.x) / std::abs(out.x));
        if (std::abs(out.y) > 1e-9)
          along = std::min(along, (apart.y - std::copysign(1.0, out.y) * from.y) / std::abs(out.y));
      }
      at += out * along;
    }
    stack.push_back(Rect::Around(at, size.x, size.y));
  }
  return stack;
}

// In degrees: the step of the turns tried, and how much less a turn must be to draw labels from the one they
// kept.
constexpr double kTurnStep = 5;
constexpr double kClearlySmallerTurn = 10;

// How far round its rings a planet's labels are turned, in degrees clockwise: none while they stand out of
// the neighbours' rings upright, or where no turn sets them out; otherwise the least turn that does, either
// way. One turned in the frame before keeps its turn while that still stands clear, unless a clearly smaller
// one does too, and while the view pans it passes beneath a button as the other names do.
double LabelTurn(const Instance& planet, std::span<const Vec2> sizes, std::span<const double> ringScales,
                 std::span<const LabelRoom::Round> around, std::span<const LabelRoom::Round> outside,
                 double reach, const LabelRoom& labels) {
  if (around.empty()) return 0;
  const Vec2 centre = planet.Position();
  std::vector<Rect> upright = LabelStack(centre, sizes, ringScales, 0);
  // Out of sight they are in nobody's way.
  const Rect view = TheView().Bounds();
  if (std::ranges::none_of(upright, [&](const Rect& box) {
        return box.left < view.right && view.left < box.right && box.top < view.bottom &&
               view.top < box.bottom;
      }))
    return 0;
  // Where a move up or down takes them.
  const double shift = labels.Shift(upright, outside, reach, &planet);
  for (Rect& box : upright) box = box.Moved({0, shift});
  // A place kept from the frame before may run a little into a ring, or over the edge, and one taken anew
  // must stand as far clear: so that a ring that creeps along its orbit does not send the labels to and fro.
  const double slack = 0.5 * upright.front().Height();
  const auto grown = [&](double by) {
    std::vector<LabelRoom::Round> rounds(around.begin(), around.end());
    for (LabelRoom::Round& round : rounds) round.radius = std::max(0.0, round.radius + by);
    return rounds;
  };
  const auto outOf = [&](const std::vector<LabelRoom::Round>& rounds) {
    return std::ranges::none_of(upright, [&](const Rect& box) {
      return std::ranges::any_of(rounds, [&](const LabelRoom::Round& round) {
        const double across = std::max({box.left - round.centre.x, 0.0, round.centre.x - box.right});
        const double down = std::max({box.top - round.centre.y, 0.0, round.centre.y - box.bottom});
        return std::hypot(across, down) < round.radius;
      });
    });
  };
  std::optional<double> kept;
  if (const double before = labels.TurnBefore(&planet); before != 0) {
    if (labels.Clear(LabelStack(centre, sizes, ringScales, before), grown(-slack), labels.Panning(), slack))
      kept = before;
    if (kept && labels.Panning()) return *kept;
  }
  std::optional<double> least;
  if (outOf(kept ? grown(slack) : grown(0))) least = 0;
  // First towards the side away from the nearest neighbour.
  double away = 1;
  double nearest = std::numeric_limits<double>::infinity();
  for (const LabelRoom::Round& round : around) {
    const double distance = Distance(round.centre, centre);
    if (distance < nearest) nearest = distance, away = round.centre.x > centre.x ? -1 : 1;
  }
  for (double turn = kTurnStep; !least && turn <= 180; turn += kTurnStep) {
    for (const double each : {away * turn, -away * turn}) {
      if (!least && labels.Clear(LabelStack(centre, sizes, ringScales, each), around, false)) least = each;
    }
  }
  if (kept && (!least || std::abs(*least) + kClearlySmallerTurn >= std::abs(*kept))) return *kept;
  return least.value_or(0);
}

}  // namespace

PlanetInfo PlanetInfo::Of(const PlanetFill& planet, SignalState satelliteState, bool empirePlanet) {
  if (planet.signal == SignalState::Ok) return {.empirePlanet = empirePlanet, .antenna = true};
  return {.empirePlanet = empirePlanet,
          .crystal = planet.crystalDeposit > 0,
          .chest = planet.chestSignal > 0 && SecretsRevealed(planet.signal, satelliteState),
          .distress = planet.distressSignal > 0};
}

void DrawPlanetInfoCirclesMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info) {
  DrawPlanetInfoRingsMap(canvas, planet, info);
  LabelRoom labels(TheView().Bounds());
  DrawPlanetInfoLabelsMap(canvas, planet, info, labels);
}

void DrawPlanetInfoRingsMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info) {
  const double circleScale = MapCircleScale(planet);
  for (const InfoRing& ring : RingsOf(info, "CHEST")) {
    canvas.Draw(spr_Circle, planet.Position(), {.scale = circleScale * ring.size, .tint = ring.color});
  }
}

LabelRoom::Round OutermostRingMap(const Instance& planet, const PlanetInfo& info) {
  const std::vector<InfoRing> rings = RingsOf(info, "CHEST");
  if (rings.empty()) return {planet.Position(), 0};
  return {planet.Position(), spr_Circle.originX * MapCircleScale(planet) * rings.back().size};
}

void DrawPlanetInfoLabelsMap(Canvas& canvas, const Instance& planet, const PlanetInfo& info,
                             LabelRoom& labels, std::span<const LabelRoom::Round> neighbours) {
  const double circleScale = MapCircleScale(planet);
  const TextLook look{.scale = 1.1 * circleScale, .font = font_Bubble};
  const std::vector<InfoRing> rings = RingsOf(info, "CHEST");
  if (rings.empty()) return;
  std::vector<Vec2> sizes;
  std::vector<double> radii;
  for (const InfoRing& ring : rings) {
    // A little apart from a neighbour's on the same line, so that two words do not read as one.
    sizes.push_back(MeasureText(ring.label, look) + Vec2{0.5 * MeasureText(" ", look).x, 0});
    radii.push_back(circleScale * ring.size);
  }
  const std::vector<Rect> stack = LabelStack(planet.Position(), sizes, radii, 0);
  // Out of a neighbour's rings, unless one of its labels belongs inside them, as round a moon or a planet
  // whose rings its own cross: there no short move up or down takes it out, and a long one would part it
  // from its ring.
  std::vector<LabelRoom::Round> around;
  std::vector<LabelRoom::Round> outside;
  for (const LabelRoom::Round& round : neighbours) {
    if (round.radius <= 0) continue;
    around.push_back(round);
    const bool holdsOne = std::ranges::any_of(
        stack, [&](const Rect& box) { return Distance(box.Centre(), round.centre) < round.radius; });
    if (!holdsOne) outside.push_back(round);
  }
  const double reach = kNeighbourReach * stack.front().Height();
  const double turn = LabelTurn(planet, sizes, radii, around, outside, reach, labels);
  if (turn != 0) {
    const std::vector<Rect> turned = LabelStack(planet.Position(), sizes, radii, turn);
    labels.Keep(turned, turn, &planet);
    for (std::size_t i = 0; i < rings.size(); ++i)
      DrawTextShadow(canvas, turned[i].Centre(), rings[i].label, look);
    return;
  }
  const double shift = labels.Place(stack, outside, reach, &planet);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    DrawTextShadow(canvas, stack[i].Centre() + Vec2{0, shift}, rings[i].label, look);
  }
}

void DrawPlanetInfoCircles(Canvas& canvas, const obj_Planet& planet) {
  for (const InfoRing& ring : RingsOf(PlanetInfo::Of(planet, planet.satelliteState), "Chest")) {
    const double ringScale = planet.circleScale * ring.size;
    canvas.Draw(spr_Circle, planet.Position(), {.scale = ringScale, .tint = ring.color});
    DrawTextShadow(canvas, LabelPoint(planet.Position(), ringScale), ring.label, {.scale = 0.6 * ringScale});
  }
}

}  // namespace kelvoran
