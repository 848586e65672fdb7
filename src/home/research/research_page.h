#pragma once

#include <string>

#include "home/research/research_entry.h"

namespace kelvoran {

// The right half of the research screen, open at one entry: its name and level over either its lore or its
// stat sheet. It opens at the top of the lore.
class ResearchPage {
 public:
  ResearchPage(ResearchType type, const ResearchEntry& entry);

  // On the switch between lore and stats, or on a stat's "i".
  void Press(Vec2 at);
  void Scroll(double by) { textHeight += by; }
  void Draw(Canvas& canvas, Color tabColor) const;

 private:
  double RowY(double row) const;
  Vec2 InfoButton() const;
  Vec2 StatsButton() const;
  Vec2 InfoDot(std::size_t line) const;
  void DrawSwitch(Canvas& canvas, Vec2 at, std::string_view label, Color color) const;
  void DrawSheet(Canvas& canvas) const;
  void DrawLore(Canvas& canvas) const;

  const ResearchEntry* entry;
  int lvl;
  std::string dataString;
  StatSheet sheet;
  double mainScale;
  bool showInfo = true;
  // How far it has been scrolled.
  double textHeight = 0;
};

}  // namespace kelvoran
