/*
 * Builds a mode's briefing from three pieces: an opening and a closing that the modes share, with
 * the mode's own mission between them. The pieces are joined as they stand, so the mission and the
 * closing each begin with ## to set themselves off from what comes before. Titles are looked up
 * apart from this, and the two switches have to be kept in step when a mode is added.
 */
#include "core/toolkit/mode_texts.h"

#include <string_view>

namespace kelvoran {
namespace {

constexpr std::string_view kOpening =
    "For the security of this mission, all but the most essential data has been wiped from your droid's "
    "drive, and from your own mind.";

// The compiler joins neighbouring literals with nothing between them, so a piece that breaks off
// in mid-sentence must end with its own space. The prices named here are only text, and changing
// them alters no cost.
constexpr std::string_view kClosing =
    "##A warp-jump can carry very little, so you start practically unarmed. Keep out of fights at first, and "
    "use your droid's scanners on the technology and life forms that you meet. Once you have collected scrap "
    "and essence, you can craft gear and develop skills."
    "##Your droid, rUrivo, carries all that deep-space exploration calls for: powerful scanners, hacking "
    "tools, shield boosters and a tractor beam."
    "##Whenever you wish, rUrivo can warp you to a secure and timeless artificial dimension, which holds a "
    "workshop, a laboratory and a mega mapping station."
    "##Every wormhole that you enter is synchronised with that dimension, and the mapping station can warp "
    "you back to it for 200 Crystal."
    "##As long as you carry at least 10 Crystal (10 base plus 10 per minute), rUrivo will warp you there "
    "when your death is imminent. When you leave the dimension again, you are warped to the last "
    "synchronised wormhole.";

// The view points into literals, which live as long as the program, so it may be returned and kept
// without a copy.
std::string_view MissionOf(PlayMode mode) {
  switch (mode) {
    case PlayMode::Darkness:
      return "##An Unfading has spawned in the system where your mission starts, and it must be neutralised. "
             "The Unfading draw the energy of the surrounding suns into a vacuum of darkness whose range "
             "never stops growing. You are no match for it yet. Retreat from the centre of the universe and "
             "keep ahead of the darkness; when you are ready, fight your way back to the place where it "
             "spawned.";
    case PlayMode::Assault:
      return "##You have been warp-jumped to the outskirts of an aggressive new empire, which is close to "
             "building a weapon that could end the universe."
             "##Your mission is to reach the empire's homeworld and destroy that weapon.";
    case PlayMode::Exploration:
      return "##ERROR! ERROR! ERROR!#Mission file unreadable.#All data erased.#Searching for a backup...#No "
             "backup found."
             "##Booting emergency routine..."
             "##The warp-jump to your starting location has gone wrong. The only course left is to explore "
             "the region that you have drifted into and learn all you can about it, in the hope of finding a "
             "way back home.";
    case PlayMode::Training:
      return "##This is a hyper-realistic training simulation. Your enemies are much weaker, the environment "
             "is less dangerous and there is no permanent death, but all achievements and score boards are "
             "deactivated.";
  }
  // Reached only by a value that none of the cases names. ModeString then runs the opening
  // straight into the closing, while ModeTitleString gives an empty title.
  return {};
}

}  // namespace

std::string ModeTitleString(PlayMode mode) {
  switch (mode) {
    case PlayMode::Darkness:
      return "Darkness";
    case PlayMode::Assault:
      return "Assault";
    case PlayMode::Exploration:
      return "Exploration";
    case PlayMode::Training:
      return "Training";
  }
  return {};
}

std::string ModeString(PlayMode mode) {
  return std::string(kOpening).append(MissionOf(mode)).append(kClosing);
}

}  // namespace kelvoran
