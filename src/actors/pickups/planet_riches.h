#pragma once

#include <string>
#include <vector>

namespace kelvoran {

// What is left on the planet of its chests and its crystal. The planet's level controller derives from it,
// fills it and saves it; the chests and the deposits keep it up to date. An opened chest and a mined-out
// deposit have no marker on the radar.
struct PlanetRiches {
  // The deposit's share is gone.
  void MineOut(int crystalIndex);

  // By chest signal.
  std::vector<bool> chestSignalClosed;

  // The crystal that remains, each deposit's share of it, and a digit for each: "1" stands, "0" is mined out.
  double crystalDeposit = 0;
  std::vector<double> crystalAmmount;
  std::string crystalString;
};

// The present level's, or null where there are none.
PlanetRiches* FindPlanetRiches();

}  // namespace kelvoran
