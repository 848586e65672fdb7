#pragma once

namespace kelvoran {

// The tutorial's steps, as Quest counts them.
inline constexpr int kQuestMarkRoute = 0;
inline constexpr int kQuestSpeedMode = 1;
inline constexpr int kQuestReachGoal = 2;
inline constexpr int kQuestStealthMode = 3;

// The player has done what this step teaches: the tutorial moves on, if it was waiting for that.
void CheckQuest(int step);

}  // namespace kelvoran
