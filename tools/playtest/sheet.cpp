/*
 * Draws the catalog's sprites, each with its frames in a row under a label, onto pages of a fixed
 * size and saves them as PNG files. Sheet sorts the sprites into groups by the page that their
 * first frame lies on; ExhibitOf then settles an exhibit's scale and size, Paginate its page and
 * corner, and Draw paints from those values alone. One canvas and renderer serve the pages in
 * turn, so each page is saved before the next one begins.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/program_name.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/offscreen_renderer.h"
#include "engine/storage/catalog.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

using engine::Catalog;
using engine::Vec2;

constexpr int kSheetWidth = 1920;
constexpr int kSheetHeight = 1200;
constexpr double kMargin = 16;
constexpr double kFrameGap = 4;
constexpr double kLabelHeight = 22;
// Sprites are scaled so that their longer side lies between these.
constexpr double kSmallestSide = 64;
constexpr double kLargestSide = 230;

constexpr engine::Color kPaper{20, 23, 31};
constexpr engine::Color kCell{58, 64, 78};
constexpr engine::TextStyle kLabel{.font = {.size = 15}, .color = {220, 226, 236}, .align = engine::kTopLeft};

// One sprite with its label, all its frames in a row.
struct Exhibit {
  engine::Sprite sprite;
  std::string label;
  double scale = 1;
  Vec2 size;
  Vec2 corner;
};
using Page = std::vector<Exhibit>;

Exhibit ExhibitOf(const Catalog::SpriteEntry& entry, const engine::Typesetter& typesetter) {
  const engine::Sprite& sprite = entry.sprite;
  const double side = std::max(sprite.width, sprite.height);
  // Each frame takes up its own width and a gap, and the row must fit the 1888 pixels between the
  // margins: 20 frames leave 1888 / 20 - 4 = 90.4 pixels for each.
  const double widestFrame = (kSheetWidth - 2 * kMargin) / sprite.frames - kFrameGap;
  // A longer side of 32 is doubled to 64, one of 460 is halved to 230, and one of 100 keeps its
  // size. The width limit comes last and wins, so a sprite of many frames can end up smaller than
  // kSmallestSide.
  const double scale =
      std::min(std::clamp(side, kSmallestSide, kLargestSide) / side, widestFrame / sprite.width);
  const std::string label =
      entry.name + "  " + std::to_string(sprite.width) + "x" + std::to_string(sprite.height);
  const double rowWidth = (sprite.width * scale + kFrameGap) * sprite.frames;
  return {.sprite = sprite,
          .label = label,
          .scale = scale,
          .size = {std::max(rowWidth, typesetter.Measure(label, kLabel).x),
                   kLabelHeight + sprite.height * scale}};
}

std::vector<Page> Paginate(const std::vector<Exhibit>& exhibits) {
  std::vector<Page> pages(1);
  Vec2 pen{kMargin, kMargin};
  double rowBottom = 0;
  for (Exhibit exhibit : exhibits) {
    // The first exhibit of a row stays where it is even if it is too wide, since a new row would
    // give it no more room.
    if (pen.x > kMargin && pen.x + exhibit.size.x > kSheetWidth - kMargin)
      pen = {kMargin, rowBottom + kMargin};
    // Checked after the wrap, so that a new row which would run off the bottom opens a page
    // instead. An exhibit is at most 22 + 230 = 252 high, so it fits on a fresh page.
    if (pen.y + exhibit.size.y > kSheetHeight - kMargin) {
      pages.emplace_back();
      pen = {kMargin, kMargin};
      rowBottom = 0;
    }
    exhibit.corner = pen;
    pen.x += exhibit.size.x + kMargin;
    rowBottom = std::max(rowBottom, pen.y + exhibit.size.y);
    pages.back().push_back(exhibit);
  }
  return pages;
}

void Draw(engine::Canvas& canvas, const Exhibit& exhibit) {
  const engine::Sprite& sprite = exhibit.sprite;
  const Vec2 cell{sprite.width * exhibit.scale, sprite.height * exhibit.scale};
  const Vec2 origin{sprite.originX * exhibit.scale, sprite.originY * exhibit.scale};
  canvas.Text(exhibit.label, exhibit.corner, kLabel);
  for (int frame = 0; frame < sprite.frames; ++frame) {
    const Vec2 corner = exhibit.corner + Vec2{frame * (cell.x + kFrameGap), kLabelHeight};
    canvas.Rectangle(engine::Rect{0, 0, cell.x, cell.y}.Moved(corner), kCell);
    // The sprite is placed by its origin, so the scaled origin is added to bring its top left to
    // the cell's corner.
    canvas.Draw(sprite, corner + origin, {.frame = static_cast<double>(frame), .scale = exhibit.scale});
  }
}

}  // namespace

int Sheet(Arguments arguments) {
  if (arguments.size() != 1) throw UsageError();
  const std::filesystem::path folder = arguments.front();
  std::filesystem::create_directories(folder);

  const Catalog catalog = Catalog::Load(engine::FindDataFolder(kelvoran::GameName().install));
  const engine::Typesetter typesetter(catalog);
  engine::OffscreenRenderer renderer(catalog, kSheetWidth, kSheetHeight);
  engine::Canvas canvas(renderer, catalog, typesetter, {kSheetWidth, kSheetHeight});

  std::map<std::string, std::vector<Exhibit>> groups;
  for (const Catalog::SpriteEntry& entry : catalog.sprites) {
    groups[catalog.pages[entry.frames.front().page].group].push_back(ExhibitOf(entry, typesetter));
  }
  for (const auto& [group, exhibits] : groups) {
    int number = 0;
    for (const Page& page : Paginate(exhibits)) {
      canvas.BeginFrame(kPaper);
      for (const Exhibit& exhibit : page) Draw(canvas, exhibit);
      canvas.EndFrame();
      const std::filesystem::path file = folder / (group + "-" + std::to_string(++number) + ".png");
      engine::SavePng(renderer.Screenshot(), file);
      std::cout << file.string() << '\n';
    }
  }
  return EXIT_SUCCESS;
}

}  // namespace playtest
