#pragma once

#include <optional>

#include "core/vocabulary.h"

namespace kelvoran {

// Lets every object in play hand its changes to the game state (GameObject::OnSecureSave).
void FlushRoom();

// Puts the running game on disk: posts the score, flushes the room, runs SaveGame and writes the slot.
// However it fails or is cut off, the slot holds the old game or the new one.
//
// Returns whether the game was saved; announce success only then. It tells the player of a failure itself, in
// any room. Behind the title it does nothing, and returns false.
bool SecureSave();

// Where that warning stands, while it is shown.
std::optional<Rect> SaveWarningArea();

}  // namespace kelvoran
