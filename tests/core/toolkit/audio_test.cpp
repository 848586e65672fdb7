#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "core/hud_base.h"
#include "core/toolkit/creature_voice.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/music.h"
#include "core/toolkit/pause.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/warp_sound.h"
#include "support/play.h"

namespace kelvoran {
namespace {

bool Plays(Sound sound) { return TheAudio().IsPlaying(sound); }

Voice CurrentTrack() { return TheWorld().First<obj_MusicController>()->currentTrack; }

// Frames for the music of a room made afresh to have begun, and for a room just entered to have chosen its
// own.
constexpr int kStarted = 2;
constexpr int kEntered = 3;

void Enter(Driver& driver, const Room& room) {
  TheWorld().GoTo(room);
  driver.Step(kEntered);
}

TEST(Music, ALevelsIntroGivesWayToItsAmbient) {
  EmptyRoom room(rm_Planet, {.prepare = [](GameState& state) { state.Planet = Biome::Volcanic; }});
  room.Step(1 + BiomeMusic(Biome::Volcanic)->introLength);
  EXPECT_TRUE(Plays(mus_VolcanicIntro));
  EXPECT_EQ(TheAudio().Gain(CurrentTrack()), TheSettings().MusicVolume);
  room.Step();
  EXPECT_FALSE(Plays(mus_VolcanicIntro));
  EXPECT_TRUE(Plays(mus_VolcanicAmbient));
}

TEST(Music, AListedRoomRestartsItsThemeAndAnyOtherLetsItPlayOn) {
  EmptyRoom room(rm_Map);
  room.Step(kStarted);
  const Voice first = CurrentTrack();
  Enter(room, rm_SectorMap);
  const Voice second = CurrentTrack();
  EXPECT_NE(second, first);
  Enter(room, rm_PlanetMap);
  EXPECT_EQ(CurrentTrack(), second);
  EXPECT_TRUE(Plays(mus_Map));
}

TEST(Music, OneShotBringsTenSecondsOfCombat) {
  EmptyRoom room(rm_Space);
  const auto play = [&](int frames, bool firing) {
    for (int frame = 0; frame < frames; ++frame) {
      SetPlayerAttacking(firing);
      room.Step();
    }
  };
  // A change of track starts it a second later; the shot holds the combat track from its start.
  play(kStarted, false);
  play(1, true);
  play(kSecond - 1, false);
  EXPECT_FALSE(Plays(mus_SpaceCombat));
  play(1, false);
  EXPECT_TRUE(Plays(mus_SpaceCombat));
  play(obj_MusicController::changeCountMax - 1, false);
  EXPECT_TRUE(Plays(mus_SpaceCombat));
  play(1, false);
  EXPECT_TRUE(Plays(mus_SpaceIntro));

  // A parting shot does not follow the player home.
  TheWorld().GoTo(rm_Admin);
  play(1, false);
  SetPlayerAttacking(true);
  constexpr int kAWhile = 100;
  room.Step(kAWhile);
  EXPECT_TRUE(Plays(mus_Hub));
}

TEST(Pause, HoldsAPendingTrackAndRestartsNothing) {
  EmptyRoom room(rm_Equipment);
  room.Step(kStarted);
  const Voice before = CurrentTrack();
  PlayMusic(mus_Parts);
  GoToOptions();
  constexpr int kPaused = 100;
  room.Step(kPaused);
  Enter(room, rm_Equipment);
  EXPECT_EQ(CurrentTrack(), before);
  // The pending track starts a second after the return.
  room.Step(kSecond - kEntered);
  EXPECT_TRUE(Plays(mus_Parts));
}

TEST(Pause, ReturningThawsTheRoomAndLeavingEndsIt) {
  for (const bool returning : {true, false}) {
    EmptyRoom room(rm_Admin);
    TheStage().GUI = &TheWorld().Create<HudBase>({});
    const Voice bang = PlayEffect(snd_ExplosionSpace);
    GoToOptions();
    constexpr int kPaused = 200;
    room.Step(kPaused);
    GoToOptions();
    EXPECT_EQ(TheStage().PausedRoom, rm_Admin);
    EXPECT_TRUE(TheAudio().IsPlaying(bang));

    TheSettings().ShowTips = false;
    Enter(room, returning ? rm_Admin : rm_Space);
    const HudBase* hud = TheStage().GUI.Get();
    ASSERT_EQ(hud != nullptr, returning);
    EXPECT_TRUE(hud == nullptr || !hud->tips);
    EXPECT_FALSE(TheWorld().IsRoomKept() || TheWorld().KeptRoom());
    EXPECT_TRUE(room.StepUntil([&] { return !TheAudio().IsPlaying(bang); }));
  }
}

TEST(Sounds, AWarpOutlastsItsSoundAndThenDiesAway) {
  EmptyRoom room;
  WarpSound warp;
  for (int frame = 0; frame < 300; ++frame) {
    warp.ShipWarpSound();
    room.Step();
    ASSERT_TRUE(Plays(snd_WarpLoop));
  }
  warp.ShipWarpSoundEnd();
  EXPECT_TRUE(room.StepUntil([] { return !Plays(snd_WarpLoop); }));
}

// However many ships warp at once, each is heard, and the fight among them too: a fresh copy of the sound
// for every ship of a fleet, whose last copies still fade out, outnumbers both the voices that one sound may
// have at once and the channels. Between its fading copy and its fresh one each ship has one at half its full
// gain or more.
TEST(Sounds, EveryShipOfAWarpingFleetKeepsItsRushAndTheFightIsHeard) {
  EmptyRoom room;
  constexpr int kShips = 40;
  std::vector<WarpSound> ships(kShips);
  const auto heard = [&] {
    std::vector<double> gains;
    for (const auto& channel : room.AudioDevice().channels) {
      if (channel.sound == snd_WarpLoop) gains.push_back(channel.mix.gain);
    }
    const double loudest = gains.empty() ? 0 : std::ranges::max(gains);
    return std::ranges::count_if(gains, [&](double gain) { return gain >= 0.45 * loudest; });
  };
  const int frames = kShips + 4 * static_cast<int>(TheAudio().Seconds(snd_WarpLoop) * kSecond);
  for (int frame = 0; frame < frames; ++frame) {
    for (int i = 0; i <= std::min(frame, kShips - 1); ++i) ships[i].ShipWarpSound();
    const Voice blast = PlayEffect(snd_ExplosionSpace, kExplosionPriority);
    room.Step();
    if (frame < kShips) continue;
    ASSERT_GE(heard(), kShips) << frame;
    ASSERT_TRUE(TheAudio().IsPlaying(blast)) << frame;
  }
}

TEST(Sounds, ACreatureCriesInItsMood) {
  EmptyRoom room;
  CreatureVoice voice;
  voice.SetEnemySound({snd_FrockCalm, snd_FrockHostile});
  for (int frame = 0; frame < 120; ++frame) voice.Update({}, true, 50);
  EXPECT_TRUE(Plays(snd_FrockHostile));
  EXPECT_FALSE(Plays(snd_FrockCalm));
}

}  // namespace
}  // namespace kelvoran
