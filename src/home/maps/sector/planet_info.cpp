/*
 * Puts together the text of the info panel for a selected marker. The marker's type picks the
 * text, and suns, wormholes and planets add what their present state calls for. What a planet
 * reveals depends on the signals of the satellite and of its own antenna, so the same planet may
 * read differently later.
 */
#include "home/maps/sector/planet_info.h"

#include <string>

#include "core/toolkit/info_panel.h"
#include "core/toolkit/texts.h"
#include "home/maps/map_texts.h"
#include "home/maps/sector/markers.h"

namespace kelvoran {
namespace {

std::string WormholeText(const obj_SectorWormHole& wormhole) {
  return wormhole.inverted ? "This wormhole " + std::string(kLinkedWormholeText)
                           : "You can link you " + std::string(kPlainWormholeText);
}

std::string SunText(const obj_SectorMapSun& sun) {
  const std::string countdown = TimeString(sun.timeToEclipse) + " and counting...";
  // Here noEclipse means that the eclipse passes. The countdown is left out once it has run down,
  // since it goes on below zero.
  if (sun.noEclipse) {
    return "This sun is very sunny and stuff..." +
           (sun.timeToEclipse > 0 ? "##Time to eclipse is " + countdown : "");
  }
  // The unfading text opens only the two texts about a lasting eclipse, begun or still to come.
  const std::string opening(sun.system.unfading ? kUnfadingText : "");
  if (sun.eclipse) {
    return opening + "This sun has been corrupted into a permanent artificial eclipse by the 'Unfading'.";
  }
  return opening + "This sun is still free from the 'Unfading'.##Time to eclipse is  " + countdown;
}

std::string Findings(const obj_SectorMapPlanet& planet) {
  // The jams are checked first, and each returns at once, so no find is given away. The
  // satellite's comes before the antenna's: with both active, only the satellite is named.
  if (!planet.discovered()) {
    return "A near-space satellite is jamming our sensors. We should try to hack it or at least destroy it.";
  }
  if (planet.signal == SignalState::Ok) {
    return "An antenna on this planet is jamming our sensors.#We should tryto hack it or at least destroy "
           "it.";
  }
  std::string text;
  if (planet.signal == SignalState::Hacked) {
    text +=
        "An antenna based on this planet has been hacked, which may have given us the coordinates of "
        "hidden treasures or added the route of imperial convoys to our navigation system.##";
  }
  if (planet.crystalDeposit > 0) text += "- Crystal deposit: We could try to harvest it.##";
  if (planet.distressSignal > 0) text += "- Distress Signal: We could investigate it.##";
  // Unlike the other finds, a chest needs more than the absence of a jam: the two signals must
  // also satisfy SecretsRevealed.
  if (planet.chestSignal > 0 && SecretsRevealed(planet.signal, planet.satelliteState)) {
    text += "Hidden cache found! WE HAVE TO LOOT IT!!!##";
  }
  if (planet.green) {
    text +=
        "- Overgrowth: This planet's life grows at an accelerated rate, which means that you may "
        "encounter more and bigger monsters than usual, as well as more vegetation to hide in.##";
  }
  if (planet.rocky) text += "- Rocky: This planet contains more rocks and minerals than usual.##";
  return text;
}

void ShowWorldInfo(const obj_SectorMapPlanet& planet) {
  const std::string findings = Findings(planet);
  // Moons never get here, as RaisePlanet sets the mark on planets only.
  if (planet.empirePlanet) {
    ShowInfo("Empire Weapon Planet", std::string(kEmpireWeaponText) + findings);
  } else {
    ShowInfo(planet.astralType == MarkerType::Moon ? "Moon" : "Planet",
             findings.empty() ? "This planet is boring.##" : findings);
  }
}

}  // namespace

// The casts are dereferenced unchecked, so astralType must agree with the marker's class. The
// constructors see to that: obj_SectorMapPlanet, for one, passes Moon or Planet and nothing else.
void ShowPlanetInfo(const obj_SectorMapAstralParent& marker) {
  switch (marker.astralType) {
    case MarkerType::Convoy:
      ShowInfo("Convoy",
               "Imperial convoy.#High-value target, but full of surprises.#It will call the army and warp "
               "jump if threatened.");
      break;
    case MarkerType::Player:
      ShowInfo("Yourself",
               "You are the last hope for the entire universe. Just don't let it go to your head.");
      break;
    case MarkerType::Army:
      ShowInfo("Imperial Army",
               "Extremely dangerous. Avoid at all costs. Enemy ships will call for it if they estimate they "
               "are in trouble.");
      break;
    case MarkerType::WormHole:
      ShowInfo("Wormhole", WormholeText(*marker.As<obj_SectorWormHole>()));
      break;
    case MarkerType::Satellite:
      ShowInfo("Satellite", "This satellite " + std::string(kSatelliteText));
      break;
    case MarkerType::Sun:
      ShowInfo("Sun", SunText(*marker.As<obj_SectorMapSun>()));
      break;
    case MarkerType::Planet:
    case MarkerType::Moon:
      ShowWorldInfo(*marker.As<obj_SectorMapPlanet>());
      break;
    // A sun that has gone out has no text, so selecting it opens no panel.
    case MarkerType::BigSun:
      break;
  }
}

}  // namespace kelvoran
