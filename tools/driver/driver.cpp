#include "driver/driver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/program_name.h"
#include "engine/audio/audio.h"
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

}  // namespace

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
  engine::NullRenderer blind;
  engine::OffscreenRenderer camera{BakedData(), static_cast<int>(PictureSize(options).x),
                                   static_cast<int>(PictureSize(options).y)};
  engine::Canvas canvas{options.render ? static_cast<engine::Renderer&>(camera) : blind, BakedData(),
                        typesetter, options.displaySize};
  int frames = 0;
};

// One run of the program.
struct Driver::Launch {
  explicit Launch(Machine& machine)
      : gameService(*machine.options.files),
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
    machine.canvas.onText = std::bind_front(&Launch::NoteText, this);
    machine.canvas.onButton = [this](const engine::Rect& box, engine::Canvas::Press press, engine::Vec2 aim) {
      buttons.push_back({box, covers, press, aim, scrolling});
    };
    machine.canvas.onCover = [this] { ++covers; };
    machine.canvas.onEffects = [this](bool on) { effects = on; };
    machine.canvas.onScrolling = [this](bool on) { scrolling = on; };
    loop = std::make_unique<engine::FrameLoop>(services, machine.makeApplication);
  }

  void NoteText(std::string_view text, const engine::Rect& box, const engine::TextStyle& style) {
    if (!texts.empty() && texts.back().text == text &&
        Distance(texts.back().box.Centre(), box.Centre()) <
            std::max(kShadowReach, kShadowReachAScale * style.scale)) {
      texts.pop_back();
    }
    const engine::TextLayout& layout = services.typesetter.Layout(text, style);
    const double height = engine::Typesetter::Size(layout, style).y;
    const double descent =
        height > 0 ? box.Height() * (layout.lineHeight - layout.ascent) * style.font.size / height : 0;
    texts.push_back(
        {std::string(text), box, style, covers, effects, descent, services.canvas.InWorldPass(), scrolling});
  }

  void BeginFrame() {
    texts.clear();
    buttons.clear();
    covers = 0;
    effects = false;
    scrolling = false;
  }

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
  launch_.reset();
  launch_ = std::make_unique<Launch>(*machine_);
}

const std::vector<SeenText>& Driver::Texts() const { return launch_->texts; }

const std::vector<SeenButton>& Driver::Buttons() const { return launch_->buttons; }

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

void Driver::SetGraphics(const engine::GraphicsOptions& options) { machine_->camera.Apply(options); }

engine::World& Driver::World() { return launch_->loop->CurrentWorld(); }

const engine::Services& Driver::Services() const { return launch_->services; }

engine::NullPlatform& Driver::Platform() { return launch_->platform; }

engine::NullAudioDevice& Driver::AudioDevice() { return launch_->audioDevice; }

const std::shared_ptr<engine::FileSystem>& Driver::Files() const { return machine_->options.files; }

}  // namespace kelvoran
