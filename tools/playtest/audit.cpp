/*
 * Runs the chosen areas of the tour under nine looks, three windows by three GUI scales, and
 * checks the layout of each shot. AuditLayout pairs looks with areas, and Audit::Walk starts a
 * Tour that calls Inspect back for its shots. Inspect prints each fault and saves a picture with
 * its boxes marked. One Audit lasts through all the walks, so its counts add up until Report turns
 * them into the exit code.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "driver/layout_check.h"
#include "engine/graphics/renderer.h"
#include "frontend/options/rows.h"
#include "playtest/commands.h"
#include "playtest/tour/areas.h"

// Walks the tour in every window and at every GUI scale, and looks for texts that lie on each other and for
// whatever the window's edge cuts off.
namespace playtest {
namespace {

using engine::Vec2;
using kelvoran::LayoutFault;

constexpr Vec2 kWindows[] = {{1280, 720}, {1920, 1080}, {3840, 2160}};

struct NamedLook {
  std::string name;
  Look look;
};

std::vector<NamedLook> Looks() {
  const double least = kelvoran::kScaleSlider.least;
  const double most = kelvoran::kScaleSlider.most;
  std::vector<NamedLook> looks;
  for (const Vec2 window : kWindows) {
    const std::string size =
        std::to_string(static_cast<int>(window.x)) + 'x' + std::to_string(static_cast<int>(window.y));
    looks.push_back({size + "-smallest", {window, least}});
    // No scale is set here, so this look never equals the slider's most in Inspect.
    looks.push_back({size + "-default", {window, std::nullopt}});
    looks.push_back({size + "-largest", {window, most}});
  }
  return looks;
}

// The first box in red, the others in yellow.
void Mark(engine::Image& picture, const engine::Rect& onPicture, engine::Color color) {
  // Grows with the picture, so that the mark still shows when it is viewed whole: 2 pixels at 1280
  // wide, 3 at 1920, 6 at 3840.
  const int thickness = std::max(2, picture.width / 640);
  const auto paint = [&](int x, int y) {
    // A box that is cut off runs past the picture, and its outline must not be written outside the
    // pixels.
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    const std::size_t first = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    picture.pixels[first] = color.red;
    picture.pixels[first + 1] = color.green;
    picture.pixels[first + 2] = color.blue;
    picture.pixels[first + 3] = 255;
  };
  // The outline is moved outward by its own thickness, so that it frames the box without painting
  // over what is in it.
  const int left = static_cast<int>(std::floor(onPicture.left)) - thickness;
  const int top = static_cast<int>(std::floor(onPicture.top)) - thickness;
  const int right = static_cast<int>(std::ceil(onPicture.right)) + thickness;
  const int bottom = static_cast<int>(std::ceil(onPicture.bottom)) + thickness;
  for (int t = 0; t < thickness; ++t) {
    for (int x = left; x <= right; ++x) {
      paint(x, top + t);
      paint(x, bottom - t);
    }
    for (int y = top; y <= bottom; ++y) {
      paint(left + t, y);
      paint(right - t, y);
    }
  }
}

class Audit {
 public:
  explicit Audit(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void Walk(const NamedLook& look, const Area& area) {
    try {
      Tour tour(folder_, area.name, look.look,
                [&](kelvoran::Driver& driver, const std::string& shot) { Inspect(driver, look, shot); });
      area.walk(tour);
    } catch (const std::exception& error) {
      // One failed walk does not end the audit: the other pairs still run, and faults already
      // found in this one stay counted.
      ++unwalked_;
      std::cout << look.name << ' ' << area.name << ": the walk stopped: " << error.what() << '\n';
    }
  }

  int Report() const {
    if (unwalked_ > 0) std::cout << unwalked_ << " walks stopped before their end\n";
    std::cout << "layout audit: " << screens_ << " screens, " << overlapping_ << " overlapping, " << cutOff_
              << " cut off\n";
    return unwalked_ + overlapping_ + cutOff_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

 private:
  void Inspect(kelvoran::Driver& driver, const NamedLook& look, const std::string& shot) {
    ++screens_;
    const Vec2 display = driver.Platform().displaySize;
    // An exact comparison will do, since Looks copied this very value. Only at the largest scale
    // are covered buttons looked for.
    const bool largest = look.look.guiScale == kelvoran::kScaleSlider.most;
    const std::vector<LayoutFault> faults = FindLayoutFaults(
        driver.Texts(), driver.Buttons(),
        {.display = display, .buttonsCovered = largest, .facesApart = true, .textsClearOfFaces = true});
    int number = 0;
    // Just two counts are kept: whatever is not cut off, such as a hidden text or a covered
    // button, counts as overlapping.
    for (const LayoutFault& fault : faults) {
      (fault.kind == LayoutFault::Kind::CutOff ? cutOff_ : overlapping_) += 1;
      // The number starts again with each shot, so the second fault of a shot "menu" may be saved
      // as 1920x1080-largest-menu-2.png.
      const std::string name = look.name + '-' + shot + '-' + std::to_string(++number) + ".png";
      std::cout << look.name << ' ' << shot << ": " << fault.what << "  (" << name << ")\n";
      // Taken anew for each fault, so that a picture bears the marks of one fault only.
      engine::Image picture = driver.Picture();
      const engine::Rect frame = engine::Letterbox(display, {double(picture.width), double(picture.height)});
      // Boxes are in display units, the picture in pixels. Where a display 1920 wide fills a frame
      // of 3840, the scale is 2, and x 100 lies 200 pixels from the frame's left edge.
      const Vec2 scale{frame.Width() / display.x, frame.Height() / display.y};
      for (std::size_t box = 0; box < fault.boxes.size(); ++box) {
        const engine::Rect& at = fault.boxes[box];
        const engine::Rect onPicture{frame.left + at.left * scale.x, frame.top + at.top * scale.y,
                                     frame.left + at.right * scale.x, frame.top + at.bottom * scale.y};
        Mark(picture, onPicture, box == 0 ? engine::Color{255, 0, 0} : engine::Color{255, 220, 0});
      }
      engine::SavePng(picture, folder_ / name);
    }
  }

  std::filesystem::path folder_;
  int screens_ = 0;
  int overlapping_ = 0;
  int cutOff_ = 0;
  int unwalked_ = 0;
};

}  // namespace

int AuditLayout(Arguments arguments) {
  const TourArguments read = ReadTourArguments(arguments);
  Audit audit(read.folder);
  for (const NamedLook& look : Looks()) {
    for (const Area* area : read.areas) audit.Walk(look, *area);
  }
  return audit.Report();
}

}  // namespace playtest
