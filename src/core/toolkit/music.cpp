/*
 * Steers one playing track by way of a queued one: a change fades out the current voice, stores
 * the next track and sets the start timer, and OnTimer then swaps them. OnStep asks for changes,
 * first when the room differs from prevRoom and then when the fighting starts or ends. An intro
 * sets the timer again for the ambient track, so a level runs on by itself. There is one queued
 * track and one timer, so a later request replaces the one pending.
 */
#include "core/toolkit/music.h"

#include <utility>

#include "assets/sounds.h"
#include "core/game.h"

namespace kelvoran {
namespace {

constexpr int kStartTimer = 0;

constexpr double kFadeInMs = 200;
constexpr double kFadeOutMs = 24;
constexpr double kRoomCutMs = 4.8;

constexpr LevelMusic kSpaceMusic{mus_SpaceIntro, mus_SpaceAmbient, mus_SpaceCombat, 15 * kSecond};

struct Theme {
  Room room;
  Sound track;
};

// In a room that is not listed, the music plays on.
constexpr Theme kThemes[] = {
    {rm_Admin, mus_Hub},           {rm_Equipment, mus_Armory}, {rm_EquipmentCreation, mus_Creation},
    {rm_PartsCreation, mus_Parts}, {rm_Map, mus_Map},          {rm_SectorMap, mus_Map},
    {rm_Abilities, mus_Lab},       {rm_Laboratory, mus_Lab},   {rm_Research, mus_Lab},
};

Sound ThemeOf(const Room& room) {
  for (const Theme& theme : kThemes) {
    if (theme.room == room) return theme.track;
  }
  return {};
}

obj_MusicController* Director() { return TheWorld().First<obj_MusicController>(); }

}  // namespace

std::optional<LevelMusic> BiomeMusic(Biome biome) {
  switch (biome) {
    case Biome::Ice:
      return LevelMusic{mus_IceIntro, mus_IceAmbient, mus_IceCombat, 11 * kSecond};
    case Biome::Desert:
      return LevelMusic{mus_DesertIntro, mus_DesertAmbient, mus_DesertCombat, 10 * kSecond};
    case Biome::Jungle:
      return LevelMusic{mus_JungleIntro, mus_JungleAmbient, mus_JungleCombat, 12 * kSecond};
    case Biome::Volcanic:
      return LevelMusic{mus_VolcanicIntro, mus_VolcanicAmbient, mus_VolcanicCombat, 9 * kSecond};
    case Biome::None:
      break;
  }
  return std::nullopt;
}

obj_MusicController::obj_MusicController() { outlivesRooms = true; }

void obj_MusicController::OnBeginStep() {
  // A pause holds a pending start: this frame's tick is given back beforehand.
  engine::Timer& start = timer[kStartTimer];
  if (InRoom(rm_Options) && start.IsRunning()) start.Set(start.Left() + 1);
}

void obj_MusicController::OnTimer(int /*index*/) {
  if (!nextTrack) return;
  const bool isIntro = nextTrack == level.intro;
  // Stopped before its handle is overwritten, since an intro that gives way to the ambient track
  // was never faded out.
  TheAudio().Stop(currentTrack);
  currentTrack = TheAudio().Play(nextTrack, {.loop = !isIntro, .gain = 0});
  TheAudio().Fade(currentTrack, TheSettings().MusicVolume, kFadeInMs);
  if (isIntro) {
    // Only an intro sets the timer again: other tracks loop until something else is asked for.
    timer[kStartTimer].Set(level.introLength);
    nextTrack = level.ambient;
  }
}

void obj_MusicController::OnStep() {
  // The options are no change of room: the music plays on, and is not restarted afterwards.
  if (InRoom(rm_Options)) return;
  // An empty prevRoom differs from every room, which is how ResetMusic forces a fresh choice.
  if (prevRoom != TheWorld().CurrentRoom()) ChooseRoomMusic();
  FollowCombat();
}

void obj_MusicController::ChangeTo(Sound track) {
  TheAudio().Fade(currentTrack, 0, kFadeOutMs);
  nextTrack = track;
  timer[kStartTimer].Set(kSecond);
}

void obj_MusicController::ChooseRoomMusic() {
  prevRoom = TheWorld().CurrentRoom();
  // What the last room's player reported must not set off this room's combat track.
  playerAttacking.reset();
  Sound track = ThemeOf(*prevRoom);
  if (InRoom(rm_Space) || InRoom(rm_Planet)) {
    if (TheStage().OnTitleScreen) {
      track = mus_Title;
    } else if (const auto music = InRoom(rm_Space) ? kSpaceMusic : BiomeMusic(TheState().Planet)) {
      // The level goes in first, since OnTimer knows an intro by comparing it with level.intro.
      level = *music;
      track = level.intro;
    }
  }
  // A start that is pending stands, since the track before it has been faded out already.
  if (!track) return;
  nextTrack = track;
  timer[kStartTimer].Set(1);
  TheAudio().Fade(currentTrack, 0, kRoomCutMs);
}

void obj_MusicController::FollowCombat() {
  // No report counts as no change. Taking it also empties it, so one report serves a single step.
  const bool fighting = std::exchange(playerAttacking, std::nullopt).value_or(attacking);
  if (changeCount <= 0 && fighting != attacking && !TheStage().OnTitleScreen) {
    attacking = fighting;
    // Set only on the switch to combat: the way back has to wait out the count, but a new fight
    // after that starts its track at once.
    if (attacking) changeCount = changeCountMax;
    ChangeTo(attacking ? level.combat : level.intro);
  }
  if (changeCount > 0) --changeCount;
}

void PlayMusic(Sound track) {
  if (auto* director = Director()) director->ChangeTo(track);
}

void SetPlayerAttacking(bool attacking) {
  if (auto* director = Director()) director->playerAttacking = attacking;
}

void ResetMusic() {
  if (auto* director = Director()) director->prevRoom.reset();
}

void ApplyMusicVolume() {
  if (auto* director = Director()) TheAudio().Fade(director->currentTrack, TheSettings().MusicVolume, 0);
}

}  // namespace kelvoran
