/*
 * Provides text constants for the panels, some of them whole paragraphs and some just endings that
 * need a beginning from the caller, as SectorTile::Description gives them.
 */
#pragma once

#include <string_view>

// What the panels of both star maps say alike.
namespace kelvoran {

// Whole, with the closing ## included, so it is appended as it stands.
inline constexpr std::string_view kEmpireWeaponText =
    "The empire is close to a technology that could end the universe. Our mission is to reach its "
    "home-world and destroy it.##";
inline constexpr std::string_view kUnfadingText =
    "The 'Unfading', leader of the Rodideroz, is based on this sun. The light of the universe will keep "
    "fading until he is defeated.#WARNING: He is the most powerful being in the universe.##";

// The ends of sentences that each map begins in its own way.
inline constexpr std::string_view kLinkedWormholeText =
    "is linked to your rUrivo, which allows you to warp to it by pushing the warp button in the top-left "
    "corner of the screen.";
// Starts in mid-sentence and has no closing ##: the caller leads in with words such as "You can
// link your ", space included, and adds the ## itself.
inline constexpr std::string_view kPlainWormholeText =
    "rUrivo with any wormhole by diving into it, which will allow you to warp to it. Also, you will always "
    "respawn in the last wormhole you have dived into.";
inline constexpr std::string_view kSatelliteText =
    "is jamming our sensors and will call the empire army if any empire ship is attacked in its system. We "
    "could destroy it or hack it, which would give us the coordinates of hidden treasures and mine fields in "
    "the system.## CAUTION: Satellite presence indicates a higher probability of encountering mine fields.";

}  // namespace kelvoran
