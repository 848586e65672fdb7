#include "core/kinds.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

// A kind's number is stored in every save and names an object in the spawn tables, so a kind put in the
// middle of its list would turn one creature's research into another's.
TEST(Kinds, KeepTheNumbersThatSavesHold) {
  const std::pair<ResearchKind, int> kStored[] = {
      {BioKind::Hutant, 0},        {BioKind::Chronian, 2},   {BioKind::Solargon, 3},
      {BioKind::Crabma, 4},        {BioKind::Gorilax, 7},    {BioKind::Shork, 13},
      {BioKind::Soldier, 14},      {BioKind::Treeman, 15},   {BioKind::Boxaur, 18},
      {BioKind::Aquark, 20},       {BioKind::Blank21, 21},   {BioKind::Leviatron, 22},
      {BioKind::SolarCrystal, 23}, {BioKind::Rodideroz, 24}, {TechKind::rUrivo, 1},
      {TechKind::Trident, 4},      {TechKind::Mine, 7},      {TechKind::Satellite, 13},
      {TechKind::MecSoldier, 16},  {TechKind::Unfading, 20}, {TechKind::Turret, 21},
      {TechKind::Blank22, 22},     {TechKind::ScapePod, 23}};
  for (const auto& [kind, number] : kStored) EXPECT_EQ(kind.index, number);
  EXPECT_EQ(static_cast<int>(CreatureKind::GiantRobot), 58);
}

}  // namespace
}  // namespace kelvoran
