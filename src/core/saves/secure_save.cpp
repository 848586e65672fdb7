/*
 * Saves the running game in a fixed order and puts a warning on screen if the slot could not be
 * written. SecureSave gathers changes into the state, has them turned into text and then writes
 * the slot, whose result decides about the warning. The warning is a game object that outlasts
 * room changes and removes itself when its timer runs out.
 */
#include "core/saves/secure_save.h"

#include "core/game.h"
#include "core/saves/save_game.h"
#include "core/saves/slots.h"
#include "core/scores/scores.h"

namespace kelvoran {
namespace {

// Tells of a failed save. Saves often lead out of a room and the droid may be silenced, so it stands alone,
// above everything, and follows the player.
class obj_SaveWarning : public GameObject {
 public:
  obj_SaveWarning() {
    outlivesRooms = true;
    depth = kDepth;
    timer[0].Set(kShownFor);
  }

  void OnTimer(int /*index*/) override { Remove(); }

  void OnDrawOverScreen(Canvas& canvas) override {
    canvas.RoundRectangle(Area(), {kBlack, 0.8});
    canvas.Text(kText, At(), Style());
  }

  Rect Area() const {
    const Vec2 size = TheGame().services.typesetter.Measure(kText, Style());
    return Rect::Around(At(), size.x, size.y).Grown(kMargin);
  }

 private:
  static constexpr std::string_view kText = "Saving failed!";

  static Vec2 At() { return {DisplaySize().x / 2, DisplaySize().y / 4}; }
  static TextStyle Style() {
    return {.font = font_NormalBig, .color = kRed, .scale = TheSettings().GlobalScale};
  }

  static constexpr double kDepth = -100000;
  static constexpr double kShownFor = 5 * kSecond;
  static constexpr double kMargin = 20;
};

SavedRoom RoomLabel() {
  using enum SavedRoom;
  constexpr std::pair<Room, SavedRoom> kLabels[] = {
      {rm_Abilities, Skills},  {rm_SectorMap, Map}, {rm_Map, Map},       {rm_Equipment, Armory},
      {rm_Research, Research}, {rm_Space, Space},   {rm_Planet, Planet},
  };
  for (const auto& [room, label] : kLabels) {
    if (InRoom(room)) return label;
  }
  // Any room without an entry above ends here.
  return Admin;
}

void CountPlayTime() {
  GameState& state = TheState();
  // Adds just the time since the last count: with Time at 500 and PrevTime at 440 it adds 60, and
  // a second save at that moment adds 0.
  TheSettings().TotalTime += state.Time - state.PrevTime;
  state.PrevTime = state.Time;
}

}  // namespace

void FlushRoom() {
  for (GameObject& object : TheWorld().All<GameObject>()) object.OnSecureSave();
}

std::optional<Rect> SaveWarningArea() {
  const obj_SaveWarning* warning = TheWorld().First<obj_SaveWarning>();
  if (warning == nullptr) return std::nullopt;
  return warning->Area();
}

bool SecureSave() {
  if (TheStage().OnTitleScreen) return false;

  // Scores and objects may still change the state, so both come before SaveGame copies it into the
  // texts.
  SaveAllScores(TheState());
  FlushRoom();
  SaveGame(RoomLabel());
  CountPlayTime();
  const bool saved = WriteRunningSlot();

  // Clears the old warning after a success, and after another failure makes way for a new one with
  // a full timer, so that warnings never pile up.
  TheWorld().RemoveAll<obj_SaveWarning>();
  if (!saved) TheWorld().Create<obj_SaveWarning>({});
  return saved;
}

}  // namespace kelvoran
