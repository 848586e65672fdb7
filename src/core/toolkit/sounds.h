#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

inline constexpr int kTopPriority = 100;

// How every positioned sound fades with distance, at the view's present width.
engine::Falloff GameFalloff();

Voice PlayEffect(Sound sound, int priority = kTopPriority);
Voice PlayEffect(Sound sound, int priority, Vec2 at);
// On the player's own emitter.
Voice PlayPlayerEffect(SoundEmitter& speedSoundEmitter, Sound sound);

void ClickSound();
void QuestionSound();

}  // namespace kelvoran
