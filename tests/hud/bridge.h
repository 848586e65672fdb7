/*
 * Builds a running level for the HUD tests and shortens their common gestures. Bridge creates the
 * talk queue, the player and a HUD whose hotbar gets IdleAbility objects, then runs one frame.
 * StartOptions shape the level beforehand, and the helpers that make them can nest, as in
 * ByTouch(WithAbilities(...)).
 */
#pragma once

#include <algorithm>
#include <vector>

#include "actors/talk/talk.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "hud/hud.h"
#include "planet/player/character.h"
#include "space/player/ship.h"
#include "support/play.h"

namespace kelvoran {

// An ability that does nothing by itself. Bomb and Warp are aimed.
class IdleAbility : public HotbarAbility {
 public:
  explicit IdleAbility(AbilityId ability) : HotbarAbility(ability) {
    firedAbility = ability == AbilityId::Bomb || ability == AbilityId::Warp;
    // A pad stick held at 0.5 aims 250 away, half of this range.
    range = 500;
  }
  using HotbarAbility::ReadyCase;
};

// A level with nothing in it but the player, the droid, their talk and the HUD.
class Bridge : public EmptyRoom {
 public:
  static constexpr Vec2 kStart{40000, 40000};

  explicit Bridge(const Room& room = rm_Space, const StartOptions& options = {})
      : EmptyRoom(room, options),
        talk(TheWorld().Create<TalkQueue>({})),
        player(room == rm_Space ? static_cast<obj_Player&>(TheWorld().Create<obj_Ship>(kStart))
                                : TheWorld().Create<obj_Char>(kStart)),
        droid(*TheStage().MainrUrivo.Get()),
        hud(TheWorld().Create<obj_GUIParent>(
            {}, [](AbilityId ability) { return &TheWorld().Create<IdleAbility>({}, ability); })),
        layout(hud.layout) {
    SetZoom();
    TheWorld().CurrentScenery().follow = &player;
    Step();
  }

  // The place counts filled cases only: with case 0 empty and Bomb in case 1, Ability(0) is the
  // Bomb.
  IdleAbility& Ability(int place) {
    return *hud.hotbar.Cases()[place].abilityObject.Get()->As<IdleAbility>();
  }

  // Finds a line that is showing or still waiting, not one already gone.
  bool HasSaid(std::string_view text) const {
    if (talk.Shown() && talk.Shown()->text == text) return true;
    return std::ranges::any_of(talk.Waiting(), [&](const TalkEntry& entry) { return entry.text == text; });
  }

  void Choose(ModesEntry entry) {
    Tap(layout.changeIcon);
    Tap(layout.EntryAt(entry));
  }

  // Members initialise in this order, so droid is looked up after player exists and layout binds
  // to a finished hud.
  TalkQueue& talk;
  obj_Player& player;
  obj_rUrivoParent& droid;
  obj_GUIParent& hud;
  const HudLayout& layout;
};

inline StartOptions ByTouch(StartOptions options = {}) {
  options.driver.touchSystem = true;
  return options;
}

inline StartOptions WithPad(StartOptions options = {}) {
  options.driver.padConnected = true;
  return options;
}

// The hotbar's first cases hold these.
inline StartOptions WithAbilities(const std::vector<std::optional<AbilityId>>& cases) {
  // Captures a copy, since prepare runs after the caller's list may be gone; the list must fit in
  // AbilityCaseIndex.
  return {.prepare = [=](GameState& state) { std::ranges::copy(cases, state.AbilityCaseIndex.begin()); }};
}

}  // namespace kelvoran
