/*
 * Translates SDL's keys in two independent ways. KeyAt goes by the scancode, which is the key's
 * place on the board, and searches the runs before the single keys. LetterOf goes by the printed
 * letter and falls back on the place. The two can differ for one press: on a French layout the key
 * at Q's place types 'a'.
 */
#include "engine/platform/sdl_keys.h"

#include <utility>

namespace engine {
namespace {

constexpr Key After(Key first, int count) { return static_cast<Key>(static_cast<int>(first) + count); }

// clang-format off
constexpr std::pair<SDL_Scancode, Key> kSingleKeys[] = {
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_0, CharacterKey('0')},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
};
// clang-format on

struct KeyRun {
  SDL_Scancode first;
  SDL_Scancode last;
  Key firstKey;
};
// A run needs keys that follow one another both in SDL and in Key. SDL numbers 0 after 9, in the
// main row and on the keypad, so both zeros are single keys.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, CharacterKey('A')},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, CharacterKey('1')},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, After(Key::Keypad0, 1)},
};

}  // namespace

std::optional<Key> KeyAt(SDL_Scancode position) {
  for (const KeyRun& run : kKeyRuns) {
    // The distance from the start carries over: SDL_SCANCODE_C is 2 past A, so it gives the key 2
    // past CharacterKey('A').
    if (position >= run.first && position <= run.last) return After(run.firstKey, position - run.first);
  }
  for (const auto& [scancode, key] : kSingleKeys) {
    if (scancode == position) return key;
  }
  return std::nullopt;
}

// A layout that prints no Latin letter on a key types the one that lies there on the usual layout.
char LetterOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>('a' + (key.sym - SDLK_a));
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  }
  return 0;
}

}  // namespace engine
