/*
 * Runs the program frame by frame on a null platform and a null audio device, and records the
 * texts, buttons and covers that a frame draws. Machine holds what a relaunch keeps, and Launch is
 * one run, which hooks itself to the machine's canvas. Step() clears the records and then runs the
 * frame, in which the hooks fill them again, so Texts() and Buttons() tell of the last frame run.
 * Pictures come from the machine's offscreen renderer and need the render option.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "app/program_name.h"
#include "engine/audio/audio.h"
#include "engine/graphics/font_face.h"
#include "engine/graphics/null_renderer.h"
#include "engine/graphics/offscreen_renderer.h"
#include "engine/graphics/text.h"
#include "engine/graphics/text_layout.h"
#include "engine/random.h"
#include "engine/storage/catalog.h"
#include "engine/storage/game_service.h"
#include "engine/storage/memory_file_system.h"

namespace kelvoran {
namespace {

// A text drawn again at once, within this distance, or this many times its scale, was the shadow or the
// border of the second: a border's copies lie as far apart as the text is scaled.
constexpr double kShadowReach = 12;
constexpr double kShadowReachAScale = 4;

const engine::Catalog& BakedData() {
  static const engine::Catalog catalog = engine::Catalog::Load(engine::FindDataFolder(GameName().install));
  return catalog;
}

engine::Vec2 PictureSize(const DriverOptions& options) {
  return options.windowSize.x > 0 ? options.windowSize : options.displaySize;
}

// Where the glyphs of each font reach, read from their outlines once.
class InkBook {
 public:
  explicit InkBook(const engine::Typesetter& typesetter) : typesetter_(typesetter) {}

  engine::FontFace::Ink Of(const engine::Font& font, unsigned glyph) {
    // The key leaves the size out, because ink is measured in ems and InkOf() scales it.
    const auto [entry, isNew] = inks_.try_emplace(Key(font, glyph));
    if (isNew) entry->second = typesetter_.Face(font).InkOf(glyph);
    return entry->second;
  }

  // From the top of the tallest letter or figure to the foot of the lowest.
  engine::FontFace::Ink Letters(const engine::Font& font) {
    const auto [entry, isNew] = letters_.try_emplace(font.bold);
    if (!isNew) return entry->second;
    engine::FontFace& face = typesetter_.Face(font);
    for (const std::string_view run :
         {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789"}) {
      for (const char character : run) Reach(entry->second, Of(font, face.GlyphFor(character).index));
    }
    return entry->second;
  }

  static void Reach(engine::FontFace::Ink& ink, const engine::FontFace::Ink& glyph) {
    ink.above = std::max(ink.above, glyph.above);
    ink.below = std::max(ink.below, glyph.below);
  }

 private:
  // Bit 32 tells bold from regular: glyph 5 is 5 or 4294967301. The cast comes first because a
  // bool is shifted as an int, for which 32 places are too many.
  static std::uint64_t Key(const engine::Font& font, unsigned glyph) {
    return static_cast<std::uint64_t>(font.bold) << 32 | glyph;
  }

  const engine::Typesetter& typesetter_;
  std::unordered_map<std::uint64_t, engine::FontFace::Ink> inks_;
  std::unordered_map<bool, engine::FontFace::Ink> letters_;
};

// One rectangle for each line that has glyphs, tall enough for the font's letters unless the text
// is figures alone, and one round the ink of the whole text.
struct Inked {
  std::vector<engine::Rect> lines;
  engine::Rect glyphs;
};

// Where the ink of a text drawn in `box` can reach, and where its glyphs reach, as the canvas lays its lines
// out.
Inked InkOf(std::string_view text, const engine::TextLayout& layout, const engine::TextStyle& style,
            const engine::Rect& box, InkBook& inks) {
  const engine::Vec2 size = engine::Typesetter::Size(layout, style);
  // A turned or empty text gets no lines, and the whole box for its glyphs. This also keeps a zero
  // size out of the division below.
  if (style.angle != 0 || style.scale <= 0 || size.x <= 0 || size.y <= 0) return {{}, box};
  const double em = style.font.size;
  const engine::Vec2 toBox{box.Width() / size.x, box.Height() / size.y};
  const auto onBox = [&](double left, double top, double right, double bottom) {
    return engine::Rect{box.left + left * toBox.x, box.top + top * toBox.y, box.left + right * toBox.x,
                        box.top + bottom * toBox.y};
  };
  const engine::FontFace::Ink letters =
      FiguresAlone(text) ? engine::FontFace::Ink{} : inks.Letters(style.font);
  Inked inked;
  double baseline = layout.ascent * em;
  for (const engine::TextLayout::Line& line : layout.lines) {
    if (!line.glyphs.empty()) {
      // Starts far below any real value, so that a dash, whose ink ends above the baseline, keeps
      // its negative reach below it. A start at zero would stretch it down to the baseline.
      engine::FontFace::Ink own{-1e9, -1e9};
      for (const engine::TextLayout::Glyph& glyph : line.glyphs)
        InkBook::Reach(own, inks.Of(style.font, glyph.index));
      engine::FontFace::Ink reach = letters;
      InkBook::Reach(reach, own);
      const double left = (layout.width - line.width) * style.align.x * em;
      const double right = left + line.width * em;
      inked.lines.push_back(onBox(left, baseline - reach.above * em, right, baseline + reach.below * em));
      const engine::Rect glyphs = onBox(left, baseline - own.above * em, right, baseline + own.below * em);
      // Lines run downwards, so the first with glyphs sets the top and each later one the bottom,
      // while the sides widen to hold them all.
      inked.glyphs = inked.lines.size() == 1
                         ? glyphs
                         : engine::Rect{std::min(inked.glyphs.left, glyphs.left), inked.glyphs.top,
                                        std::max(inked.glyphs.right, glyphs.right), glyphs.bottom};
    }
    baseline += engine::Typesetter::LineStep(layout, style);
  }
  return inked;
}

}  // namespace

// Takes at least one digit, and nothing else but the marks listed: "12:30" and "+5%" pass, while
// "--", "3x" and an empty text do not.
bool FiguresAlone(std::string_view text) {
  const auto figure = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  return std::ranges::any_of(text, figure) && std::ranges::all_of(text, [&](char c) {
           return figure(c) || std::string_view(" .:+-%").find(c) != std::string_view::npos;
         });
}

// What outlasts a relaunch.
struct Driver::Machine {
  Machine(engine::ApplicationFactory factory, DriverOptions given)
      : makeApplication(std::move(factory)), options(std::move(given)) {
    if (!options.files) options.files = std::make_shared<engine::MemoryFileSystem>();
  }

  engine::ApplicationFactory makeApplication;
  DriverOptions options;
  engine::FixedSeedSource seeds{options.seedSeries};
  engine::Typesetter typesetter{BakedData()};
  InkBook inks{typesetter};
  engine::NullRenderer blind;
  engine::OffscreenRenderer camera{BakedData(), static_cast<int>(PictureSize(options).x),
                                   static_cast<int>(PictureSize(options).y)};
  // Without the render option the canvas draws into the blind renderer and the camera gets no
  // frames, which is why pictures are refused then.
  engine::Canvas canvas{options.render ? static_cast<engine::Renderer&>(camera) : blind, BakedData(),
                        typesetter, options.displaySize};
  int frames = 0;
};

// One run of the program.
struct Driver::Launch {
  explicit Launch(Machine& machine)
      : inks(machine.inks),
        gameService(*machine.options.files),
        services{.platform = platform,
                 .input = input,
                 .canvas = machine.canvas,
                 .typesetter = machine.typesetter,
                 .audio = audio,
                 .files = *machine.options.files,
                 .gameService = gameService,
                 .seeds = machine.seeds} {
    platform.displaySize = machine.options.displaySize;
    platform.touchSystem = machine.options.touchSystem;
    input.FeedPadConnected(0, machine.options.padConnected);
    input.Latch();
    // The canvas belongs to the machine and outlives this run. The hooks hold this object's
    // address, so it must stay where it is, and the next run replaces them.
    machine.canvas.onText = std::bind_front(&Launch::NoteText, this);
    machine.canvas.onButton = [this](const engine::Rect& box, engine::Canvas::Press press, engine::Vec2 aim) {
      buttons.push_back({box, covers, press, aim, scrolling, services.canvas.InWorldPass()});
    };
    machine.canvas.onCover = [this] { ++covers; };
    machine.canvas.onEffects = [this](bool on) { effects = on; };
    machine.canvas.onScrolling = [this](bool on) { scrolling = on; };
    loop = std::make_unique<engine::FrameLoop>(services, machine.makeApplication);
  }

  void NoteText(std::string_view text, const engine::Rect& box, const engine::TextStyle& style) {
    // Just the entry before is compared, so the copies must follow one another. Each takes the
    // place of the last, and a bordered text ends up as one entry, that of the final copy.
    if (!texts.empty() && texts.back().text == text &&
        Distance(texts.back().box.Centre(), box.Centre()) <
            std::max(kShadowReach, kShadowReachAScale * style.scale)) {
      texts.pop_back();
    }
    const engine::TextLayout& layout = services.typesetter.Layout(text, style);
    const double height = engine::Typesetter::Size(layout, style).y;
    // The part of a line below the baseline, scaled to the box. With ascent 0.9, line height 1.2
    // and size 20, laid out 24 high and drawn 48 high: 48 * 0.3 * 20 / 24 = 12.
    const double descent =
        height > 0 ? box.Height() * (layout.lineHeight - layout.ascent) * style.font.size / height : 0;
    Inked inked = InkOf(text, layout, style, box, inks);
    // The number of buttons so far keeps the drawing order between the two lists.
    texts.push_back({std::string(text), box, style, covers, effects, descent, services.canvas.InWorldPass(),
                     scrolling, std::move(inked.lines), inked.glyphs, buttons.size()});
  }

  void BeginFrame() {
    texts.clear();
    buttons.clear();
    covers = 0;
    effects = false;
    scrolling = false;
  }

  InkBook& inks;
  engine::NullPlatform platform;
  engine::Input input;
  engine::NullAudioDevice audioDevice;
  engine::Audio audio{audioDevice, BakedData()};
  engine::GameService gameService;
  engine::Services services;
  std::vector<SeenText> texts;
  std::vector<SeenButton> buttons;
  int covers = 0;
  bool effects = false;
  bool scrolling = false;
  bool ended = false;
  std::unique_ptr<engine::FrameLoop> loop;
};

Driver::Driver(engine::ApplicationFactory makeApplication, DriverOptions options)
    : machine_(std::make_unique<Machine>(std::move(makeApplication), std::move(options))),
      launch_(std::make_unique<Launch>(*machine_)) {}

Driver::~Driver() = default;

void Driver::Step(int frames) {
  for (int i = 0; i < frames && !launch_->ended; ++i) {
    ++machine_->frames;
    launch_->BeginFrame();
    launch_->ended = !launch_->loop->RunFrame();
  }
}

// The condition is asked before the first frame and again after each: with maxFrames at 3, up to
// four times. One met by the frame that ended the program still counts.
bool Driver::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; !done(); ++i) {
    if (i >= maxFrames || HasEnded()) return false;
    Step();
  }
  return true;
}

int Driver::FramesRun() const { return machine_->frames; }

bool Driver::HasEnded() const { return launch_->ended; }

void Driver::CloseWindow() {
  launch_->platform.closed = true;
  Step();
}

void Driver::Relaunch() {
  // The old run goes first, so that two runs do not share the canvas and the files. Frame count,
  // files and seeds carry on; texts, buttons and the ended mark start afresh.
  launch_.reset();
  launch_ = std::make_unique<Launch>(*machine_);
}

const std::vector<SeenText>& Driver::Texts() const { return launch_->texts; }

const std::vector<SeenButton>& Driver::Buttons() const { return launch_->buttons; }

// Searches from the last drawn to the first. An exact match wins over a text that merely contains
// the words, even one drawn later. The result is a copy and outlasts the next frame.
std::optional<SeenText> Driver::FindText(std::string_view text) const {
  std::optional<SeenText> containing;
  for (auto seen = Texts().rbegin(); seen != Texts().rend(); ++seen) {
    if (seen->text == text) return *seen;
    if (!containing && seen->text.find(text) != std::string::npos) containing = *seen;
  }
  return containing;
}

void Driver::Screenshot(const std::filesystem::path& file) { engine::SavePng(Picture(), file); }

engine::Image Driver::Picture() {
  if (!machine_->options.render) throw std::logic_error("A screenshot needs the driver's render option");
  return machine_->camera.Screenshot();
}

void Driver::Rasterise() {
  if (!machine_->options.render) throw std::logic_error("Rasterising needs the driver's render option");
  machine_->camera.Rasterise();
}

engine::FrameCounts Driver::RasteriseCounting() {
  if (!machine_->options.render) throw std::logic_error("Rasterising needs the driver's render option");
  return machine_->camera.RasteriseCounting();
}

// The camera belongs to the machine, so it is the same one after a relaunch.
void Driver::SetGraphics(const engine::GraphicsOptions& options) { machine_->camera.Apply(options); }

engine::World& Driver::World() { return launch_->loop->CurrentWorld(); }

// The services, the platform and the audio device belong to the run: a reference to them dangles
// after Relaunch().
const engine::Services& Driver::Services() const { return launch_->services; }

engine::NullPlatform& Driver::Platform() { return launch_->platform; }

engine::NullAudioDevice& Driver::AudioDevice() { return launch_->audioDevice; }

const std::shared_ptr<engine::FileSystem>& Driver::Files() const { return machine_->options.files; }

}  // namespace kelvoran
