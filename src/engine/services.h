#pragma once

namespace engine {

class Audio;
class Canvas;
class FileSystem;
class GameService;
class Input;
class Platform;
class SeedSource;
class Typesetter;

// Everything that a game borrows from the machine. Whoever starts the game owns these, real or null.
struct Services {
  Platform& platform;
  Input& input;
  Canvas& canvas;
  const Typesetter& typesetter;
  Audio& audio;
  FileSystem& files;
  GameService& gameService;
  SeedSource& seeds;
};

}  // namespace engine
