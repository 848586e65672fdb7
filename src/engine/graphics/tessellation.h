#pragma once

#include <span>
#include <vector>

#include "engine/graphics/batcher.h"

// Outlines, in pixels, into triangles. Their edges fade out over one pixel, so they are smooth without
// multisampling, which a software rasteriser cannot afford.
namespace engine {

// How many straight pieces make an arc look round.
int ArcSegments(double radiusInPixels, double degrees);
// Appends `segments + 1` points of the unit circle as the transform shows it, from `start` counterclockwise.
void AppendArc(std::vector<Vec2>& path, const Transform& circle, double start, double degrees, int segments);

void FillConvex(Batcher& batcher, std::span<const Vec2> outline, Vec2 centre, const Paint& centrePaint,
                const Paint& edgePaint);

enum class Path { Open, Closed };
// `lastPaint` is that of the last point, and `paint` that of all others.
void Stroke(Batcher& batcher, std::span<const Vec2> points, Path path, double width, const Paint& paint,
            const Paint& lastPaint);

}  // namespace engine
