#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "driver/driver.h"
#include "driver/temporary_folder.h"

// A long game played by a restless player, with every frame watched for faults.
namespace playtest {

using namespace kelvoran;
using engine::PadControl;

// The game's clock in whole frames.
inline constexpr int kSecondFrames = 24;
inline constexpr int kMinuteFrames = 60 * kSecondFrames;

struct SoakOptions {
  std::uint64_t seed = 1;
  long frames = 24 * 60 * 60;
  // Else each new game takes the next of the four.
  std::optional<PlayMode> mode;
  // Fails unless every room and passage that can be reached was reached.
  bool everyRoom = false;
  // A frame that takes longer than this is a hang.
  int hangSeconds = 60;
  // Prints each place as it is entered.
  bool verbose = false;
  // Draws every frame, and saves the last one here when a fault is found.
  std::string picture;
};

// What the soak found. Its text names the seed and the frame.
class SoakFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The ways of playing that the soak takes turns with. A pad may come with either.
enum class Scheme { KeysAndMouse, Touch };

// What the player means to do next in a level.
enum class Errand { Roam, Land, TakeOff, Dive, BeamOut, Pause, SaveBeam, Die, Restart };

// Where the player is, by the names that the report prints.
std::string PlaceName();
// The rooms and passages that a soak must have seen. Those whose rooms the game does not build yet are left
// out.
std::vector<std::string> EveryPlace(const SoakOptions& options);

// The player, its hands and its notes. Each of its moves runs frames through Frame(), which watches them.
class Soaker {
 public:
  explicit Soaker(const SoakOptions& options);
  ~Soaker();

  // Plays to the end of the frames, and prints the report.
  void Run();

  // The hands. Each runs frames. Points are in display units.
  void Frame(int frames = 1);
  void Tap(Vec2 at, int finger = 0);
  bool TapText(std::string_view text);
  void TapKey(Key key);
  void TapPad(PadControl control);
  void RightClick(Vec2 at);
  void Drag(Vec2 from, Vec2 to, int frames);
  // Taps something at random: a text on the screen, a spot, a key or a pad button.
  void Fidget();
  // Moves the body that way, or lets it drift for a zero way; aims and fires, or holds fire.
  void Steer(Vec2 way);
  void Aim(std::optional<Vec2> toward);
  void LetGo();

  // Chances.
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(rng_); }
  double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(rng_); }
  Vec2 AnySpot();
  Vec2 AnyWay();

  // A place or passage reached: for the report, and for the errands still owed.
  void Note(const std::string& what);
  bool Seen(const std::string& what) const { return counts_.contains(what); }
  // One of these not seen yet, if any.
  std::optional<std::string> Owed(const std::vector<std::string>& wanted);

  Driver& Game() { return *driver_; }
  const SoakOptions& Options() const { return options_; }
  Scheme CurrentScheme() const { return scheme_; }
  bool PadInHand() const { return pad_; }
  long FramesRun() const { return frames_; }
  // When the present place was entered.
  long EnteredPlaceAt() const;
  // The mode of the next new game.
  PlayMode NextMode() const;
  // Whether a new game is owed in some mode that has had none.
  bool NewGameOwed() const;
  // The slot that the soak plays, by the name on its button.
  std::string slotName;
  Errand errand = Errand::Roam;
  // What the errand is meant to reach, when the soak still owes it.
  std::string owedGoal;
  // When the errand began, and when it gives up.
  long errandStart = 0;
  long errandEnd = 0;

  // Whether the program stopped with a game under way in its slot, which the title must now continue: the
  // game must then hold what its slot held.
  bool ContinueOwed() const;
  void NewGameBegun();

  [[noreturn]] void Fail(const std::string& what);

 private:
  void Launch();
  void MoveFolder();
  void Relaunch(bool crash);
  void StartAgain();
  void Continued();
  void Watch();
  void NotePassage(const std::string& from, const std::string& to);
  void Play();
  void PrintReport() const;

  SoakOptions options_;
  std::mt19937_64 rng_;
  std::optional<Driver> driver_;
  std::shared_ptr<engine::FileSystem> files_;
  // Where files_ lies while the game plays on a real folder.
  std::shared_ptr<TemporaryFolder> disk_;
  Scheme scheme_ = Scheme::KeysAndMouse;
  bool pad_ = false;
  long frames_ = 0;
  // Frames by place, and how often each place or passage came.
  std::map<std::string, long> framesIn_;
  std::map<std::string, long> counts_;
  int modeTurn_ = 0;
  long nextRelaunch_ = 0;
  struct Watcher;
  std::unique_ptr<Watcher> watcher_;
};

// The player's habits in each kind of place. Each makes one move, which runs some frames.
void PlayTitle(Soaker& soaker);
void PlayLevel(Soaker& soaker);
void PlayHome(Soaker& soaker);
void PlayOptions(Soaker& soaker);
void PlayGameOver(Soaker& soaker);

}  // namespace playtest
