/*
 * Links the rows of the options screen to the settings. A slider row turns its setting into a
 * slider position when it is created, and writes back through the option's function once
 * PollSlider reports a move. Anti-aliasing uses the slider as an index into a list of levels,
 * while a check row copies its box into the setting at each step.
 */
#include "frontend/options/rows.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/music.h"
#include "core/toolkit/texts.h"
#include "engine/platform/platform.h"

namespace kelvoran {
namespace {

constexpr double kSliderSteps = 100;

template <double Settings::*kValue>
double Read() {
  return TheSettings().*kValue;
}

template <double Settings::*kValue>
void Write(double value) {
  TheSettings().*kValue = value;
}

void SetMusicVolume(double volume) {
  TheSettings().MusicVolume = volume;
  ApplyMusicVolume();
}

// `offered` is the sum of the display's levels.
std::vector<int> AntiAliasingLevels(int offered) {
  // A sum of 14 gives 0, 2, 4 and 8. A sum not listed here gives 0 alone, and obj_AntiAliasing
  // then makes no slider.
  switch (offered) {
    case 2:
      return {0, 2};
    case 2 + 4:
      return {0, 2, 4};
    case 4 + 8:
      return {0, 4, 8};
    case 2 + 4 + 8:
      return {0, 2, 4, 8};
    default:
      return {0};
  }
}

}  // namespace

const SliderOption kMasterVolume{"Master Volume", [] { return TheAudio().MasterGain(); },
                                 [](double gain) { TheAudio().SetMasterGain(gain); }};
const SliderOption kMusicVolume{"Music Volume", Read<&Settings::MusicVolume>, SetMusicVolume};
const SliderOption kEffectsVolume{"Effects Volume", Read<&Settings::EffectsVolume>,
                                  Write<&Settings::EffectsVolume>};
const SliderOption kScaleSlider{.label = "GUI Scale",
                                .read = Read<&Settings::GlobalScale>,
                                .write = Write<&Settings::GlobalScale>,
                                .least = kLeastGuiScale,
                                .most = kMostGuiScale,
                                .alert = "Restarting the game is necessary after changing the GUI scale."};
const SliderOption kAnalogicScroll{"Analogic Sensibility", Read<&Settings::AnalogicSensibility>,
                                   Write<&Settings::AnalogicSensibility>};

void OptionRow::AddSlider(double start, double maximum) {
  const double width = TheView().width / 4;
  // Remembering the start keeps the first PollSlider from reporting a move that nobody made.
  position = start;
  scroller = &CreateScroller({x + width / 2, y}, start, width, maximum);
}

// Gives the position once for each change and remembers it; a row without a slider gives nothing.
std::optional<double> OptionRow::PollSlider() {
  const obj_Scroller* slider = scroller.Get();
  if (slider == nullptr || slider->position == position) return std::nullopt;
  return position = slider->position;
}

void OptionRow::DrawLabel(Canvas& canvas, std::string_view label, double at, Align align) const {
  TextLook look{.scale = 1.5 * mainScale * labelScale, .align = align};
  // At a large GUI scale a long label would run under its slider's frame: it is set smaller.
  const double room = x - 20 * mainScale - at;
  // Each pass takes 2% off, down to about a quarter of mainScale, so the loop ends even where
  // there is no room at all. Rows without a slider keep their size.
  while (scroller.IsSet() && MeasureText(label, look).x > room && look.scale > mainScale / 4)
    look.scale *= 0.98;
  DrawTextShadow(canvas, {at, y}, label, look);
}

void OptionRow::DrawAlert(Canvas& canvas, std::string_view label, std::string_view alert) const {
  if (!alert.empty()) DrawAlertButton(canvas, {textX - 50 * mainScale, y}, label, alert, mainScale);
}

void obj_SliderRow::OnCreate() {
  OptionRow::OnCreate();
  // The reverse of the lerp in OnStep: between limits of 0.5 and 2, a value of 1.25 starts at 50
  // of 100 steps.
  AddSlider((option.read() - option.least) / (option.most - option.least) * kSliderSteps, kSliderSteps);
}

void obj_SliderRow::OnStep() {
  if (const auto value = PollSlider())
    option.write(std::lerp(option.least, option.most, *value / kSliderSteps));
}

void obj_SliderRow::OnDraw(Canvas& canvas) {
  DrawLabel(canvas, option.label, textX);
  DrawAlert(canvas, option.label, option.alert);
}

void obj_AntiAliasing::OnCreate() {
  OptionRow::OnCreate();
  levels = AntiAliasingLevels(TheGame().services.platform.AntiAliasingLevels());
  if (levels.size() == 1) return;
  const auto present = std::ranges::find(levels, TheSettings().AntiAliasing);
  // A stored level that the display does not offer starts the slider at 0, but the setting keeps
  // it until the slider is moved.
  const auto start = present == levels.end() ? 0 : present - levels.begin();
  AddSlider(static_cast<double>(start), static_cast<double>(levels.size() - 1));
}

void obj_AntiAliasing::OnEndStep() {
  obj_Scroller* slider = scroller.Get();
  if (slider == nullptr) return;
  // The slider moves freely between the levels: with 0, 4 and 8, a position of 1.4 rounds to index
  // 1, which is level 4.
  const int level = levels.at(RoundToInt(slider->position));
  slider->text = std::to_string(level);
  if (PollSlider()) TheSettings().AntiAliasing = level;
}

void obj_AntiAliasing::OnDraw(Canvas& canvas) {
  if (scroller.IsSet()) {
    DrawLabel(canvas, "Anti-aliasing", textX);
  } else {
    DrawLabel(canvas, "This device does not support anti-aliasing.", x, kCentre);
  }
}

void obj_CheckRow::OnCreate() {
  OptionRow::OnCreate();
  // A mirrored label ends at x, so its left end is worked out here for DrawAlert, which places its
  // button to the left of textX.
  if (IsMirrored()) textX = x - MeasureText(option.label, {.scale = 1.5 * mainScale * labelScale}).x;
  // The box stands on the side of x away from the label: to the right if mirrored, otherwise to
  // the left.
  const double offset = (IsMirrored() ? 35 : -35) * mainScale;
  box = &TheWorld().Create<obj_CheckBox>({x + offset, y}, TheSettings().*option.value, mainScale);
}

// The box is written back at every step, so a change made to the setting elsewhere does not last
// while this row exists.
void obj_CheckRow::OnStep() { TheSettings().*option.value = box.Get()->checkBox; }

void obj_CheckRow::OnDraw(Canvas& canvas) {
  DrawLabel(canvas, option.label, x, IsMirrored() ? kMiddleRight : kMiddleLeft);
  DrawAlert(canvas, option.label, option.alert);
}

}  // namespace kelvoran
