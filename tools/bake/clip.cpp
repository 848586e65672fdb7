/*
 * Renders a score or a recipe, masters it and encodes it as Ogg, all inside Cache::Fetch, so that
 * an unchanged sound skips the three steps. A cache entry is one line of text, with the seconds
 * and the decoded peak, followed by the Ogg bytes. StandInClip needs no source and goes round the
 * cache.
 */
#include "bake/clip.h"

#include <cmath>
#include <locale>
#include <numbers>
#include <sstream>

#include "bake/error.h"
#include "bake/ogg.h"
#include "bake/synth.h"

namespace bake {
namespace {

// Raise this with any change that turns the same source into another sound.
constexpr int kRevision = 3;

constexpr double kSilence = 0.003;  // -50 dB
constexpr double kFullScale = 0.999;
constexpr double kMusicLoudness = -22;  // LUFS: well under the effects
constexpr float kMusicQuality = 0.0F;   // about 60 kbit/s
constexpr float kEffectQuality = 0.4F;

// Effects keep the level that their recipes give them; all music is brought to one loudness.
Wave Master(const Recording& recording, const SoundLine& sound) {
  const double peak = Peak(recording.wave);
  if (peak < kSilence) throw Error("is silent");
  // Music may go past full scale, since Normalize sets its level afterwards, but an infinite peak
  // cannot be scaled back.
  if (std::isinf(peak) || (!sound.music && peak > kFullScale) || HasFlatTops(recording.wave))
    throw Error("is clipped");

  Wave wave = WithChannels(recording.wave, sound.music ? 2 : 1);
  // Folded before Normalize, so that the loudness is set on the loop as it will play.
  if (sound.loop) FoldTail(wave, recording.scoreSeconds);
  if (sound.music) Normalize(wave, kMusicLoudness);
  if (sound.music && !sound.loop) TrimSilentEnd(wave);
  return wave;
}

// Every shared file that a recipe could include.
std::string Includes(const fs::path& source, const Studio& studio) {
  // The texts go into the digest whether or not the recipe uses them, so a change to one .inc file
  // bakes again each recipe that could include it. The name counts too, so a renamed file is
  // noticed.
  std::string texts;
  for (const fs::path& folder : {source.parent_path(), studio.includeFolder}) {
    for (const fs::path& file : ListFiles(folder)) {
      if (file.extension() == ".inc") texts += file.filename().string() + '\n' + ReadFile(file);
    }
  }
  return texts;
}

}  // namespace

Clip BakeClip(const SoundLine& sound, const fs::path& source, const Studio& studio, const Cache& cache) {
  const bool isScore = source.extension() == ".abc";
  std::ostringstream ingredients;
  ingredients << "clip " << kRevision << ' ' << sound.music << sound.loop << isScore << ReadFile(source)
              << (isScore ? studio.soundFont.filename().string() : Includes(source, studio));

  const std::string entry = cache.Fetch(ingredients.view(), [&] {
    const Wave wave = Master(
        isScore ? RenderScore(source, studio.soundFont) : RenderRecipe(source, studio.includeFolder), sound);
    const std::string ogg = EncodeOgg(wave, sound.music ? kMusicQuality : kEffectQuality);
    std::ostringstream header;
    // Another locale might write a decimal comma, which would not read back the same everywhere.
    header.imbue(std::locale::classic());
    header.precision(10);
    header << wave.Seconds() << ' ' << DecodedPeak(ogg) << '\n';
    return header.str() + ogg;
  });
  const std::size_t lineEnd = entry.find('\n');
  Clip clip{.ogg = entry.substr(lineEnd + 1)};
  std::istringstream header(entry.substr(0, lineEnd));
  header.imbue(std::locale::classic());
  if (!(header >> clip.seconds >> clip.peak)) throw Error("has a damaged entry in the cache");
  return clip;
}

Clip StandInClip(const SoundLine& sound) {
  Wave beep{.rate = 22050};
  beep.samples.resize(sound.music ? beep.rate * 2 : beep.rate / 4);
  for (int i = 0; i < std::ssize(beep.samples); ++i) {
    const double time = static_cast<double>(i) / beep.rate;
    // After a quarter of a second, where an effect ends, the level is down to 0.2 * exp(-5), about
    // 0.0013, so the cut makes no click.
    beep.samples[i] =
        static_cast<float>(0.2 * std::exp(-20 * time) * std::sin(2 * std::numbers::pi * 660 * time));
  }
  Clip clip{.ogg = EncodeOgg(WithChannels(beep, sound.music ? 2 : 1), kMusicQuality),
            .seconds = beep.Seconds()};
  clip.peak = DecodedPeak(clip.ogg);
  return clip;
}

}  // namespace bake
