/*
 * Builds the services that the program runs on, keeps them together in one struct and lends them
 * out. The user's folder and its lock come first, then the data, the file access, the window and
 * the sound. An exception on the way takes down what was already built. Missing sound is no
 * failure, as a null device stands in for it.
 */
#include "engine/platform/desktop.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/openal_device.h"
#include "engine/fatal_error.h"
#include "engine/graphics/canvas.h"
#include "engine/platform/sdl_platform.h"
#include "engine/random.h"
#include "engine/storage/folder_file_system.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/game_service.h"
#include "engine/storage/kill_switch_file_system.h"

namespace engine {
namespace {

std::filesystem::path UserFolder(const ProgramName& name) {
  char* path = SDL_GetPrefPath(name.maker.c_str(), name.product.c_str());
  if (!path)
    throw FatalError(std::string("The game has no folder to keep its saves in (") + SDL_GetError() + ").");
  std::filesystem::path folder = path;
  // SDL allocated the path, so it has to go back through SDL's own free.
  SDL_free(path);
  return folder;
}

// The real folder, or, where the environment names a trigger file (the product's name in capitals, followed
// by _KILL_SWITCH), one that a test of the saves can stop the program in.
std::unique_ptr<FileSystem> KillSwitch(const ProgramName& name, FileSystem& folder) {
  std::string variable;
  // A product named Rocks looks for ROCKS_KILL_SWITCH. The cast is needed because toupper does not
  // take the negative values that a char may have.
  for (const char c : name.product)
    variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const char* trigger = std::getenv((variable + "_KILL_SWITCH").c_str());
  if (!trigger || !*trigger) return nullptr;
  return std::make_unique<KillSwitchFileSystem>(folder, trigger);
}

std::unique_ptr<AudioDevice> OpenSpeakers() {
  if (std::unique_ptr<AudioDevice> device = OpenAlDevice::OpenDefault()) return device;
  return std::make_unique<NullAudioDevice>();
}

}  // namespace

// Members are built in the order of their declaration, whatever the constructor's list says, and
// destroyed in reverse. Later ones are made from earlier ones, so moving a member up can make it
// use something that does not exist yet.
struct Desktop::Owned {
  explicit Owned(const ProgramName& name)
      : userFolder(UserFolder(name)),
        lock(userFolder, name.title),
        catalog(Catalog::Load(FindDataFolder(name.install))),
        folder(userFolder),
        killSwitch(KillSwitch(name, folder)),
        platform(name.title, name.install, catalog) {}

  std::filesystem::path userFolder;
  // Before anything reads or writes in the folder.
  FolderLock lock;
  Catalog catalog;
  Typesetter typesetter{catalog};
  FolderFileSystem folder;
  std::unique_ptr<FileSystem> killSwitch;
  // Must follow both members it chooses between. With no trigger set, killSwitch is null and this
  // is the plain folder.
  FileSystem& files = killSwitch ? *killSwitch : static_cast<FileSystem&>(folder);
  GameService gameService{files};
  SdlPlatform platform;
  Canvas canvas{platform, catalog, typesetter, platform.DisplaySize()};
  std::unique_ptr<AudioDevice> speakers = OpenSpeakers();
  Audio audio{*speakers, catalog};
  Input input;
  ClockSeedSource seeds;
};

Desktop::Desktop(const ProgramName& name) : owned_(std::make_unique<Owned>(name)) {}

Desktop::~Desktop() = default;

Services Desktop::Lend() {
  Owned& owned = *owned_;
  return {.platform = owned.platform,
          .input = owned.input,
          .canvas = owned.canvas,
          .typesetter = owned.typesetter,
          .audio = owned.audio,
          .files = owned.files,
          .gameService = owned.gameService,
          .seeds = owned.seeds};
}

void ReportFailure(const std::string& title, const std::string& message) {
  // The terminal comes first, since the message box waits for the player and cannot appear without
  // a display.
  std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
