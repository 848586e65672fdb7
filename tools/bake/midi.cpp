#include "bake/midi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "bake/error.h"

namespace bake {
namespace {

constexpr double kRingOutSeconds = 6;

class Reader {
 public:
  explicit Reader(std::string_view data) : bytes(data) {}

  bool AtEnd() const { return bytes.empty(); }

  std::string_view Take(std::size_t count) {
    if (count > bytes.size()) throw Error("was turned into a damaged MIDI file");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
  }

  long Number(int size) {
    long value = 0;
    for (const unsigned char byte : Take(size)) value = value << 8 | byte;
    return value;
  }

  long VariableNumber() {
    for (long value = 0;;) {
      const long byte = Number(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

 private:
  std::string_view bytes;
};

// Seconds a beat, from each tick on.
using Tempos = std::map<long, double>;

// Notes the track's changes of tempo, and returns the tick at which it ends.
long ScanTrack(Reader track, Tempos& tempos) {
  long tick = 0;
  long status = 0;
  while (!track.AtEnd()) {
    tick += track.VariableNumber();
    const long first = track.Number(1);
    if (first >= 0xf0) {
      const bool tempo = first == 0xff && track.Number(1) == 0x51;
      Reader data(track.Take(track.VariableNumber()));
      if (tempo) tempos[tick] = static_cast<double>(data.Number(3)) / 1e6;
      continue;
    }
    const bool newStatus = first >= 0x80;
    if (newStatus) status = first;
    const int dataBytes = (status & 0xe0) == 0xc0 ? 1 : 2;
    track.Take(newStatus ? dataBytes : dataBytes - 1);
  }
  return tick;
}

double SecondsUntil(long end, const Tempos& tempos, long ticksPerBeat) {
  double seconds = 0;
  for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
    if (tempo->first >= end) continue;
    seconds += static_cast<double>(end - tempo->first) * tempo->second;
    end = tempo->first;
  }
  return seconds / static_cast<double>(ticksPerBeat);
}

// A track that does nothing until the tick, and then only resets a controller that no score uses.
std::string RestTrack(long ticks) {
  std::string track("MTrk\0\0\0\x0b", 8);
  for (int shift = 21; shift >= 0; shift -= 7) {
    track += static_cast<char>((ticks >> shift & 0x7f) | (shift > 0 ? 0x80 : 0));
  }
  return track.append("\xb0\x66\0\0\xff\x2f\0", 7);
}

}  // namespace

Performance PreparePerformance(std::string midi) {
  Reader file(midi);
  file.Take(10);
  const long tracks = file.Number(2);
  const long ticksPerBeat = file.Number(2);

  Tempos tempos{{0, 0.5}};
  long end = 0;
  for (long i = 0; i < tracks; ++i) {
    file.Take(4);
    end = std::max(end, ScanTrack(Reader(file.Take(file.Number(4))), tempos));
  }
  // abc2midi ends a track a few ticks after its last bar, which would make a loop limp.
  const long sixteenth = std::max(ticksPerBeat / 4, 1L);
  end = (end + sixteenth / 2) / sixteenth * sixteenth;

  midi[9] = 1;  // the format in which tracks play together
  midi[11] = static_cast<char>(tracks + 1);
  midi += RestTrack(end + std::lround(kRingOutSeconds / tempos.rbegin()->second) * ticksPerBeat);
  return {.midi = std::move(midi), .seconds = SecondsUntil(end, tempos, ticksPerBeat)};
}

}  // namespace bake
