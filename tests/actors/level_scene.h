#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "actors/droid/droid.h"
#include "actors/shots/firing.h"
#include "actors/talk/talk.h"
#include "core/overlay_base.h"
#include "core/toolkit/floating_text.h"
#include "range_target.h"

namespace kelvoran {

// The least that a body adds to the player base.
class PlainPlayer : public obj_Player {
 public:
  PlainPlayer() { SetSprite(spr_CircularBlocker, 40); }

  void OnStep() override {
    obj_Player::OnStep();
    if (attacking) WindUpWeapons();
  }

  // The surprise bonus of each attack made.
  std::vector<double> attacks;

 private:
  void Attack(int slotIndex) override {
    attacks.push_back(assasinDmg);
    CreateProyectile(*this, Position(), slotIndex);
  }
};

// And to the droid base.
class PlainDroid : public obj_rUrivoParent {
 public:
  using obj_rUrivoParent::ArmShot;
  using obj_rUrivoParent::CompleteScan;
  using obj_rUrivoParent::RestWeapon;

  void OnStep() override {
    obj_rUrivoParent::OnStep();
    if (rUrivoHack()) ++hacksWon;
  }

  int hacksWon = 0;
};

// A level with only the player, the droid and what they write to.
class LevelScene : public EmptyRoom {
 public:
  static constexpr Vec2 kHome{1000, 500};

  explicit LevelScene(const Room& room = rm_Planet, const StartOptions& options = {})
      : EmptyRoom(room, options) {
    TheStage().OverDrawer = &overlay;
    TheStage().GUI = &TheWorld().Create<HudBase>({});
    droid.Serve(player);
  }

  // Whether the line is in the bubble or waiting for it.
  bool Said(const std::string& text) const {
    return (talk.Shown() && talk.Shown()->text == text) ||
           std::ranges::count(talk.Waiting(), text, &TalkEntry::text) > 0;
  }

  TalkQueue& talk = TheWorld().Create<TalkQueue>({});
  OverlayBase& overlay = TheWorld().Create<OverlayBase>({});
  PlainPlayer& player = TheWorld().Create<PlainPlayer>(kHome);
  PlainDroid& droid = TheWorld().Create<PlainDroid>(kHome);
};

inline StartOptions WithAbility(AbilityId ability, int level) {
  return {.prepare = [=](GameState& state) { state.Ability(ability).AbilityCount = level; }};
}

inline std::vector<std::string> FloatingTexts() {
  std::vector<std::string> texts;
  for (const auto& shown : TheWorld().All<obj_ShowText>()) texts.push_back(shown.text);
  return texts;
}

}  // namespace kelvoran
