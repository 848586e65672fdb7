#pragma once

#include <optional>
#include <string>

#include "core/factions.h"
#include "core/rooms.h"
#include "core/vocabulary.h"

namespace kelvoran {

class HudBase;
class OverlayBase;
class TalkQueue;
class obj_AbilityCase;
class obj_AliveParent;
class obj_Player;
class obj_rUrivoParent;

// The pad's focus on the menu screens.
struct MenuCursor {
  Handle<Instance> Cursor;
  // Where the focus falls back to.
  Handle<Instance> FirstCursor;
  // Where the back button leads.
  std::optional<Room> BackRoom;
  int CursorCount = 0;
  bool CursorSet = false;
  bool GamepadUsed = false;
  double CursorBorder = 5;
  double CursorBorderMod = 0.5;
};

// What is going on right now. None of it is saved.
struct Stage : MenuCursor {
  // The level is only the title's backdrop.
  bool OnTitleScreen = true;
  // A modal panel is open, and every button ignores input.
  bool OnPanel = false;
  bool Loading = true;
  std::optional<Room> PausedRoom;
  // The home screen visited last.
  Room PrevRoom = rm_Admin;

  Handle<obj_Player> MainPlayer;
  Handle<obj_rUrivoParent> MainrUrivo;
  Handle<obj_AliveParent> LandedShip;
  Handle<HudBase> GUI;
  Handle<OverlayBase> OverDrawer;
  Handle<TalkQueue> TalkController;
  // The hotbar case that the skills room holds, waiting for the one that it is to trade places with.
  Handle<obj_AbilityCase> CaseSelected;

  // Handed to the actors that have no side or strength of their own.
  Faction CreationFaction = kAsteroidFaction;
  double CreationPower = 5;

  // The view's size as a multiple of the display's.
  double Zoom = 1;
  double ShadowDir = 135;
  double ShadowDist = 10;
  Sound ExplosionSound;

  // The tip that is waiting to be opened.
  std::string TipTitle;
  std::string TipText;
  // How far the essence meter's pattern has scrolled.
  double EssenceY = 0;

  // The view that one map hands to the next.
  double CarriedViewLeft = 0;
  double CarriedViewTop = 0;
  double CarriedViewHeight = 0;
};

}  // namespace kelvoran
