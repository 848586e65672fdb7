#include "frontend/title/intro.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/saves/secure_store.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/texts.h"
#include "frontend/title/links.h"

namespace kelvoran {
namespace {

// The counts at which the pictures come, and the length of their fades.
constexpr int kBannerFrom = 192;
constexpr int kLogoFrom = 96;
constexpr double kFade = 24;

constexpr double kPlayTimeBeforeRating = 5 * kMinute;

enum class Answer { Okey = -1, Never = 1 };

constexpr std::string_view kQuestion = "Would you like to rate KELVORAN?#It could help a lot!";
constexpr std::string_view kContinue = "PRESS TO CONTINUE";

Rect ButtonAt(Answer answer, const TitleLayout& layout, double scale) {
  const Vec2 centre{layout.w / 2 + static_cast<int>(answer) * layout.w / 5, layout.h - 75 * scale};
  return Rect::Around(centre, 300 * scale, 100 * scale);
}

// The scale of the last intro screen's texts and buttons: the GUI scale, unless the answers would then lie on
// "PRESS TO CONTINUE" between them or on the question above them.
double PromptScale(const TitleLayout& layout) {
  const auto fits = [&](double scale) {
    const Rect okey = ButtonAt(Answer::Okey, layout, scale);
    const Rect never = ButtonAt(Answer::Never, layout, scale);
    // The question's two lines: the last one's glyphs stop a fifth of a line above its box.
    const double line = MeasureText(kQuestion, {.scale = 1.5 * scale}).y / 2;
    const double questionBottom = 0.8 * layout.h + 0.8 * line;
    return MeasureText(kContinue, {.scale = scale}).x <= never.left - okey.right &&
           questionBottom <= okey.top;
  };
  double scale = layout.s;
  while (!fits(scale) && scale > layout.s / 4) scale *= 0.98;
  return scale;
}

Rect ButtonOf(Answer answer, const TitleLayout& layout) {
  return ButtonAt(answer, layout, PromptScale(layout));
}

bool Gives(Answer answer, const TitleLayout& layout, Vec2 point) {
  const Rect box = ButtonOf(answer, layout);
  return PointInRomboid(point, box.Centre(), box.Width(), box.Height());
}

void DrawAnswer(Canvas& canvas, Answer answer, const TitleLayout& layout, std::string_view label,
                Color color) {
  const Rect box = ButtonOf(answer, layout);
  DrawButton(canvas, box.Centre(), box.Width(), box.Height(), kWhite);
  DrawTextShadow(canvas, box.Centre(), label, {.color = color, .scale = PromptScale(layout)});
}

// White letters on the white screen: their shadow goes all the way round them.
void DrawOnWhite(Canvas& canvas, Vec2 at, std::string_view text, double scale) {
  for (int direction = 0; direction < 360; direction += 45)
    DrawTextShadow(canvas, at + Polar(scale, direction), text, {.color = kBlack, .scale = scale});
  DrawTextShadow(canvas, at, text, {.scale = scale});
}

void DrawBanner(Canvas& canvas, const TitleLayout& layout) {
  const Vec2 centre{layout.w / 2, layout.h / 2};
  canvas.Fill(kWhite);
  canvas.Draw(spr_MakerEmblem, centre - Vec2{0, 130 * layout.s}, {.scale = layout.s});
  DrawOnWhite(canvas, centre, "ULVARIN PRESENTS", 1.5 * layout.s);
}

// The logo's window is a twentieth wider than the logo.
constexpr double kLogoWindow = 1.05;

// The GUI scale, unless the logo's window would then be wider than the display.
double LogoScale(const TitleLayout& layout) {
  return std::min(layout.s, layout.w / (kLogoWindow * spr_Logo.width));
}

void DrawLogoWindow(Canvas& canvas, const TitleLayout& layout) {
  const Vec2 centre{layout.w / 2, layout.h / 2};
  const double scale = LogoScale(layout);
  canvas.OnSurface({0, 0, layout.w, layout.h}, 1, [&] {
    canvas.Fill(kWhite);
    canvas.Draw(spr_Logo, centre + Vec2{3, 3}, {.scale = scale, .tint = kBlack});
    canvas.Draw(spr_Logo, centre, {.scale = scale, .blend = Blend::CutOut});
  });
}

void StopAskingForRating() {
  TheSettings().AskRate = false;
  vruk_sini_open(kSettingsFile).vruk_sini_write_real("main", kAskRateKey, 0);
}

}  // namespace

void Intro::OfferRating() {
  askRating = TheSettings().AskRate && TheSettings().TotalTime >= kPlayTimeBeforeRating;
}

void Intro::Step() {
  if (count > 0) count -= 2;
}

void Intro::Press(const TitleLayout& layout, Vec2 point) {
  if (!std::exchange(askRating, false)) return;
  const bool agreed = Gives(Answer::Okey, layout, point);
  if (agreed || Gives(Answer::Never, layout, point)) StopAskingForRating();
  if (agreed) FollowLink(kStoreLink);
}

void Intro::Draw(Canvas& canvas, const TitleLayout& layout) const {
  if (count > kBannerFrom) {
    canvas.Fill(kWhite);
  } else if (count > kLogoFrom) {
    DrawBanner(canvas, layout);
    DrawVeil(canvas, 1 - (kBannerFrom - count) / kFade);
    DrawVeil(canvas, 1 - (count - kLogoFrom) / kFade);
  } else {
    DrawLogoWindow(canvas, layout);
    if (count < kFade) DrawPrompt(canvas, layout);
    DrawVeil(canvas, 1 - (kLogoFrom - count) / kFade);
  }
}

void Intro::DrawPrompt(Canvas& canvas, const TitleLayout& layout) const {
  const double w = layout.w;
  const double h = layout.h;
  const double s = askRating ? PromptScale(layout) : layout.s;
  canvas.OnSurface({0, h / 2, w, h}, 1 - count / kFade, [&] {
    if (askRating) {
      DrawOnWhite(canvas, {w / 2, 0.8 * h}, kQuestion, 1.5 * s);
      DrawAnswer(canvas, Answer::Okey, layout, "OKEY!", LinkColor(kStoreLink));
      DrawAnswer(canvas, Answer::Never, layout, "NEVER!", kWhite);
    }
    DrawOnWhite(canvas, {w / 2, h - 75 * s}, kContinue, s);
  });
}

}  // namespace kelvoran
