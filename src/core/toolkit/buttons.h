#pragma once

#include <optional>
#include <string_view>

#include "core/palette.h"
#include "core/vocabulary.h"

namespace kelvoran {

// Faces only: the caller tests the tap. The rim shows the state: white as a rule, green when ready or
// selected, red for a warning, grey when disabled, a crystal colour when waiting to be confirmed.
void DrawButton(Canvas& canvas, Vec2 centre, double w = 100, double h = 50, Color rim = kBlack,
                Canvas::Press press = Canvas::Press::Face);
void DrawRoundRect(Canvas& canvas, Vec2 centre, double w = 100, double h = 50, Color rim = kBlack);
// A key of a keyboard.
void DrawButtonRectangle(Canvas& canvas, Vec2 centre, double w, double h, Color background = kBlack);
void DrawArrowBack(Canvas& canvas, Vec2 at);
// At another scale than the GUI's.
void DrawArrowBack(Canvas& canvas, Vec2 at, double scale);

enum class CalloutSide { Right, Left };

// A label that lies to one side of `tip` and points at it.
// It stays short of `edge`, the display's edge unless given, and shrinks if it must.
void DrawTextArrow(Canvas& canvas, Vec2 tip, std::string_view text, Color textColor = kWhite,
                   Color boxColor = kRed, CalloutSide side = CalloutSide::Right,
                   std::optional<double> edge = std::nullopt);

// Marks a picture that acts as a button, as large as it is drawn at that scale: the reach of its presses may
// be marked apart, about the same point.
void MarkPicture(Canvas& canvas, Sprite picture, Vec2 at, engine::Scale scale = 1);

// These also test the pointer, in display units, so they belong in a screen pass (or in the world pass of a
// screen whose view is the display). They do nothing while a panel is open.

// The gear that opens the options, at the GUI scale of the screen that draws it, which keeps the size that it
// opened with.
void DrawOptions(Canvas& canvas, Vec2 at, double mainScale, double scale = 1);
// A small "i" or "!" that opens an info panel.
void DrawInfoButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text);
void DrawInfoButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text, double scale);
void DrawAlertButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text);
void DrawAlertButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text, double scale);

// What an info or alert button draws at that scale.
Rect InfoButtonBox(Vec2 at, double scale);

// The GUI scale, or less where the back arrow or an info button, with its shadow, would be taller than that.
double ArrowBackScaleWithin(double height);
double InfoButtonScaleWithin(double height);
// How far to the right of its place the back arrow reaches at that scale, its shadow included.
double ArrowBackReach(double scale);
// How far a point lies from what the back arrow draws at that place and scale, its shadow included; 0 on it.
double ArrowBackGap(Vec2 at, double scale, Vec2 point);
// Whether what it draws there reaches into a box.
bool ArrowBackMeets(Vec2 at, double scale, const Rect& box);

// Whether pointer 0 went down within `radius` of a point of the display in this frame, with no panel open.
bool PressedNear(Vec2 at, double radius);

}  // namespace kelvoran
