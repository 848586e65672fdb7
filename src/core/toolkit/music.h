#pragma once

#include <optional>

#include "core/game_object.h"
#include "core/places.h"

namespace kelvoran {

struct LevelMusic {
  Sound intro;
  Sound ambient;
  Sound combat;
  // In frames.
  double introLength = 0;
};

// The music of a planet of that biome, if it has any.
std::optional<LevelMusic> BiomeMusic(Biome biome);

// The music director, made once at start-up. It gives every room its music, and in a level plays the intro,
// then the ambient track, and the combat track while the player fights.
class obj_MusicController : public GameObject {
 public:
  // Frames for which a shot holds the combat track.
  static constexpr double changeCountMax = 10 * kSecond;

  obj_MusicController();

  void OnBeginStep() override;
  void OnTimer(int index) override;
  void OnStep() override;

  // Fades out what is playing, and starts the track a second later.
  void ChangeTo(Sound track);

  Voice currentTrack;
  // The room that the music was chosen for. Emptied, it has the music chosen afresh.
  std::optional<Room> prevRoom;
  // The player's body sets it every frame: whether it fired. Each step empties it, so without a player in
  // play the music stays as it is.
  std::optional<bool> playerAttacking;

 private:
  void ChooseRoomMusic();
  void FollowCombat();

  LevelMusic level;
  Sound nextTrack;
  bool attacking = false;
  // Frames for which the combat track still holds.
  double changeCount = 0;
};

// These do nothing while there is no director.
void PlayMusic(Sound track);
void SetPlayerAttacking(bool attacking);
// Has the room's music chosen afresh, as for a new game.
void ResetMusic();
// Brings the playing track to MusicVolume.
void ApplyMusicVolume();

}  // namespace kelvoran
