/*
 * Implements the home screens' shared widgets on two pointer paths. The labelled romboid buttons
 * take events through OnPointer and test their own pointed shape, while the arrow and the info
 * button rely on OnPointerOver. Both paths filter events through Counts, which drops them while a
 * panel is open. The romboids and the arrow read the GUI scale once, in OnCreate. Leaving by the
 * arrow goes through SpawnPlayer, which saves before it changes rooms.
 */
#include "home/base/buttons.h"

#include <algorithm>
#include <utility>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "home/base/arrival.h"

namespace kelvoran {
namespace {

using Kind = PointerEvent::Kind;

constexpr int kClickPriority = 50;

bool Counts(const PointerEvent& event, Kind kind) { return event.kind == kind && !TheStage().OnPanel; }

// A label that would run over the button's rim is set smaller.
TextLook LabelLook(std::string_view text, double scale, double buttonWidth) {
  const TextLook usual{.scale = 1.5 * scale};
  // A button 300 wide leaves 228 for its label. A label that needs more switches to the big font,
  // and its scale is that room divided by the width it measures there with no scale set, so a
  // longer text comes out smaller.
  const double room = 0.76 * buttonWidth;
  if (MeasureText(text, usual).x <= room) return usual;
  return {.scale = room / MeasureText(text, {.font = font_NormalBig}).x, .font = font_NormalBig};
}

}  // namespace

obj_ButtonParent::obj_ButtonParent() : clickSound(snd_Click) {}

void obj_ButtonParent::OnPointerOver(const PointerEvent& event) {
  if (Counts(event, Kind::Pressed)) PlayClick();
}

void obj_ButtonParent::PlayClick() const { PlayEffect(clickSound, kClickPriority); }

RomboidParent::RomboidParent(Vec2 size) : width(size.x), height(size.y) { clickable = true; }

void RomboidParent::OnCreate() {
  mainScale = TheSettings().GlobalScale;
  // An override of OnCreate has to call this one, and just once, since a second call would
  // multiply the size again.
  width *= mainScale;
  height *= mainScale;
}

bool RomboidParent::Covers(Vec2 point) const { return PointInRomboid(point, Position(), width, height); }

RomboidButton::RomboidButton(std::string text, Vec2 size) : RomboidParent(size), text(std::move(text)) {}

void RomboidButton::OnPointer(const PointerEvent& event) {
  if (!Counts(event, Kind::Released) || !Covers(event.inRoom)) return;
  PlayClick();
  OnTap();
}

void RomboidButton::OnDraw(Canvas& canvas) {
  // With a lift of 0.2 and a height of 100, the label's centre sits 20 above the button's centre,
  // as y grows downward.
  const Vec2 label{x, y - labelLift * height};
  DrawButton(canvas, Position(), width, height, borderColor, press);
  // A label that would reach past the display's bottom edge is lifted.
  const TextLook look = LabelLook(text, mainScale, width);
  const double lifted = std::min(label.y, DisplaySize().y - MeasureText(text, look).y / 2);
  DrawTextShadow(canvas, {label.x, lifted}, text, look);
  if (tip.empty()) return;
  DrawTextArrow(canvas, label + Vec2{width / 2 + 10, -labelLift * height}, tip, kWhite, kRed,
                CalloutSide::Right, calloutEdge);
}

obj_GoToAdminButton::obj_GoToAdminButton(std::string text, std::optional<Room> rm)
    : RomboidButton(std::move(text)), rm(rm) {}

void obj_GoToAdminButton::OnTap() {
  // Leaving rm_Admin sets the sector that the maps open on back to the player's own. The same
  // button on another screen keeps the sector last browsed.
  if (InRoom(rm_Admin)) {
    TheState().SectorTempX = TheState().SectorX;
    TheState().SectorTempY = TheState().SectorY;
  }
  if (rm) TheWorld().GoTo(*rm);
}

void obj_AdminBack::OnCreate() {
  clickable = true;
  // It is easier to hit than it looks.
  sprite = spr_ArrowBack;
  mainScale = TheSettings().GlobalScale;
  SetScale(1.5 * mainScale);
}

void obj_AdminBack::OnKeyReleased(Key key) {
  if (key == Key::Backspace) GoBack();
}

void obj_AdminBack::OnPointerOver(const PointerEvent& event) {
  if (Counts(event, Kind::Released)) GoBack();
}

void obj_AdminBack::OnDraw(Canvas& canvas) { DrawArrowBack(canvas, Position(), mainScale); }

void obj_AdminBack::GoBack() { SpawnPlayer(); }

Vec2 BackArrowPlace() {
  const double inset = 50 * TheSettings().GlobalScale;
  return {DisplaySize().x - inset, inset};
}

obj_AdminBack& CreateAdminBack() { return TheWorld().Create<obj_AdminBack>(BackArrowPlace()); }

obj_InfoButton::obj_InfoButton() { sprite = spr_SmallInfo; }

void obj_InfoButton::OnPointerOver(const PointerEvent& event) {
  if (content && Counts(event, Kind::Pressed)) ShowInfo(title, *content);
}

void obj_InfoButton::OnStep() {
  clickable = content.has_value();
  // With a pad connected, the selection lasts only while the cursor rests here. Without one, this
  // step leaves it as it was.
  if (ThePad().connected && TheStage().Cursor != this) selected = false;
}

void obj_InfoButton::OnDraw(Canvas& canvas) {
  if (!content) return;
  DrawSelf(canvas);
  MarkPicture(canvas, sprite, Position(), Style().scale);
}

}  // namespace kelvoran
