#pragma once

#include <string_view>
#include <vector>

#include "core/settings.h"
#include "frontend/options/widgets.h"

// The rows of the options screen. Each opens on its setting's present value and changes it at once.
namespace kelvoran {

// A setting that a slider runs from one value to another, in a hundred steps.
struct SliderOption {
  std::string_view label;
  double (*read)();
  void (*write)(double);
  double least = 0;
  double most = 1;
  // Behind a "!" before the label.
  std::string_view alert;
};

extern const SliderOption kMasterVolume, kMusicVolume, kEffectsVolume, kScaleSlider, kAnalogicScroll;

struct CheckOption {
  std::string_view label;
  bool Settings::*value;
  // A row that has one is laid out the other way round, with its box after the label.
  std::string_view alert;
};

inline constexpr CheckOption kShowTips{"Show Tips", &Settings::ShowTips};
inline constexpr CheckOption kRurivoTalk{"rUrivo Talk", &Settings::RurivoTalk};
inline constexpr CheckOption kVibration{"Vibration", &Settings::VibrationOn};
inline constexpr CheckOption kVsync{"VSYNC", &Settings::Vsync};
inline constexpr CheckOption kInterpolation{
    "Good Graphics", &Settings::Interpolation,
    "Deactivating this will lower the general quality of the graphics, greatly improving the performance of "
    "the game (Technically it simply sets off pixel interpolation)."};

// A label, and perhaps a slider that runs from the row's position to the right.
class OptionRow : public obj_OptionsButton {
 public:
  using obj_OptionsButton::obj_OptionsButton;

 protected:
  void AddSlider(double start, double maximum);
  // The slider's value, if it has moved since the last call.
  std::optional<double> PollSlider();
  void DrawLabel(Canvas& canvas, std::string_view label, double at, Align align = kMiddleLeft) const;
  void DrawAlert(Canvas& canvas, std::string_view label, std::string_view alert) const;

  Handle<obj_Scroller> scroller;
  // The label's share of the size that the row's scale gives it.
  double labelScale = 1;

 private:
  double position = 0;
};

class obj_SliderRow : public OptionRow {
 public:
  explicit obj_SliderRow(const SliderOption& option) : option(option) {}

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

 private:
  const SliderOption& option;
};

// Offers the levels that the display has, and says so if it has none.
class obj_AntiAliasing : public OptionRow {
 public:
  void OnCreate() override;
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;

 private:
  std::vector<int> levels;
};

class obj_CheckRow : public OptionRow {
 public:
  // `labelShare` sets the label smaller than the row's scale would.
  explicit obj_CheckRow(const CheckOption& option, std::optional<double> scale = {}, double labelShare = 1)
      : OptionRow(scale), option(option) {
    labelScale = labelShare;
  }

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

 private:
  bool IsMirrored() const { return !option.alert.empty(); }

  const CheckOption& option;
  Handle<obj_CheckBox> box;
};

}  // namespace kelvoran
