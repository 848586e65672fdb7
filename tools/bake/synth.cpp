/*
 * Renders music and sound sources to waves by running command-line tools in a scratch folder. A
 * recipe goes through csound alone; a score goes through abc2midi, PreparePerformance and
 * fluidsynth in turn, each step reading the file that the last one wrote. Run turns a tool's
 * failure into an Error that carries its output.
 */
#include "bake/synth.h"

#include <glib.h>

#include <string>
#include <vector>

#include "bake/error.h"
#include "bake/midi.h"

namespace bake {
namespace {

// Runs a program, with no shell between, and returns all that it printed.
std::string Run(std::vector<std::string> command) {
  // The one extra entry stays null and ends the list. The others point into `command`, which must
  // live until the program has run.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

  g_autofree char* output = nullptr;
  g_autofree char* complaints = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  // False means that the program could not be run at all, which is no fault of the source, hence
  // another exception than Error.
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                    &complaints, &status, &error)) {
    throw std::runtime_error(error->message);
  }
  std::string printed = std::string(output) + complaints;
  if (status != 0) throw Error(command[0] + " failed:\n" + printed);
  return printed;
}

}  // namespace

Recording RenderRecipe(const fs::path& csd, const fs::path& includeFolder) {
  const ScratchFolder scratch;
  Run({"csound", "--nodisplays", "--messagelevel=0", "-+msg_color=0", "--wave", "--format=float",
       "--env:INCDIR=" + includeFolder.string(), "-o", scratch / "out.wav", csd});
  // Samples are asked for as floats, since DecodeWav takes no others. The whole length counts as
  // score, so nothing is left over as ringing.
  Recording recording{.wave = DecodeWav(ReadFile(scratch / "out.wav"))};
  recording.scoreSeconds = recording.wave.Seconds();
  return recording;
}

Recording RenderScore(const fs::path& abc, const fs::path& soundFont) {
  const ScratchFolder scratch;
  // It reports success even when it had to leave something out.
  const std::string printed = Run({"abc2midi", abc, "-o", scratch / "score.mid"});
  if (printed.find("Error") != std::string::npos) throw Error("abc2midi failed:\n" + printed);

  const Performance performance = PreparePerformance(ReadFile(scratch / "score.mid"));
  // This replaces abc2midi's output, and must come before fluidsynth reads it.
  WriteFile(scratch / "score.mid", performance.midi);
  // An empty command file keeps the user's own settings out of the game's music.
  Run({"fluidsynth", "-niq",
       "-f",         "/dev/null",
       "-o",         "synth.dynamic-sample-loading=1",
       "-o",         "synth.lock-memory=0",
       "-g",         "0.5",
       "-r",         "44100",
       "-O",         "float",
       "-T",         "wav",
       "-F",         scratch / "out.wav",
       soundFont,    scratch / "score.mid"});
  return {.wave = DecodeWav(ReadFile(scratch / "out.wav")), .scoreSeconds = performance.seconds};
}

}  // namespace bake
