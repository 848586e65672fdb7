#pragma once

#include "core/settings.h"
#include "frontend/title/title_layout.h"

// What the title's overlay shows.
namespace kelvoran {

// How far the credits scroll until the last entry has left the screen.
double CreditsLength(const TitleLayout& layout);
void DrawCredits(Canvas& canvas, const TitleLayout& layout, double creditsY);

// The local top ten of each scored mode.
using LocalLeaderboards = decltype(Settings::leaderboards);
void DrawLeaderboard(Canvas& canvas, const TitleLayout& layout, const LocalLeaderboards& scores);

}  // namespace kelvoran
