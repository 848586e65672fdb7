/*
 * Builds the help texts and draws what points the player to them. ShowTip picks the title and text
 * of a topic, leaves both in the stage and then goes to the options room. The texts are put
 * together anew at each call, so they follow the game mode, the touch setting and whether a pad is
 * connected. TutorialArrow stands apart from this: TextArrow draws a pulsing arrow with its words,
 * and Reach works out the box they cover. Those two repeat the same geometry and must be changed
 * together.
 */
#include "hud/help/tips.h"

#include <algorithm>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/respawn.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/glossary.h"
#include "core/toolkit/pause.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

struct Tip {
  std::string title;
  std::string text;
};

// The paragraphs that tell how a thing is done with the controls at hand.
std::string HowTo(std::string_view byTouch, std::string_view byKeys, std::string_view byPad) {
  // Touch or keys are chosen by the setting, not by what was last used. The break comes first, so
  // callers append this straight after their own text without one.
  std::string text = "##" + std::string(TheSettings().TouchScreen ? byTouch : byKeys);
  // The pad adds its paragraph to the other and does not replace it, since both ways of control
  // may be at hand.
  if (ThePad().connected) text += "##On the pad: " + std::string(byPad);
  return text;
}

std::string EclipseText() {
  // Lasting eclipses belong to Darkness only while UnfadingDead is unset. Once it is set, Darkness
  // gets the same text as the other modes.
  if (TheState().GameMode == PlayMode::Darkness && !TheState().UnfadingDead) {
    return "The Unfading forces the suns into artificial eclipses, to draw their energy through their "
           "planets.##Once a system is eclipsed it stays so. The Unfading grows, and warps in the Rodideroz."
           "##Any being destroyed there becomes Rodideroz spawn.";
  }
  return "Every system is eclipsed for a short time now and then, and meanwhile the Rodideroz warp in.##Any "
         "being destroyed during an eclipse becomes a Rodideroz.";
}

std::string UlvarinText() {
  // The 200 Crystal for the way back is written into the words and must be kept in step by hand,
  // while the price of a rescue is asked of GetRespawnCost each time.
  return "The Ulvarin device warps you at will to a safe, timeless dimension with a workshop, a laboratory "
         "and a mapping station.##It synchronises with every wormhole that you enter, and the mapping "
         "station "
         "can warp you back to one for 200 Crystal.##As long as you carry " +
         ShownNumber(Round(GetRespawnCost())) +
         " Crystal, it warps you to safety when you are about to die. Leaving the dimension then brings you "
         "to the last synchronised wormhole.";
}

std::string PlayerModesText() {
  return "You have three action modes, in the ship and on foot: Stealth, Speed and Combat. Choose one with "
         "the "
         "round icon to the right of the health bar. It takes a moment to come into effect." +
         HowTo(
             "To move, drag a finger on the left half of the screen. On foot, a double tap throws your "
             "bionic fist.",
             "Move with W, A, S and D or the arrow keys, and zoom with the wheel. On foot, a double right "
             "click throws your bionic fist.",
             "the left stick moves, and a click on it changes the mode. The direction pad beams you to the "
             "Map, Data, Armory and Skills.");
}

std::string DroidModesText() {
  return "Your rUrivo has six modes, in the ship and on foot: Auto, Scout, Attack, Collect, Shield and Hack. "
         "Give it orders with the round icon at the top right corner." +
         HowTo(
             "Tap a creature or a machine to have it scanned, and a scanned device to have it hacked. Tap a "
             "planet below your ship to land.",
             "Right-click a creature or a machine to have it scanned, and a scanned device to have it "
             "hacked. Right-click a planet below your ship to land. Wherever you read \"Tap\", use the right "
             "button.",
             "Select gives the next order, and the left shoulder button scans, hacks or lands.");
}

std::string WeaponsText() {
  return "Weapons are crafted and equipped in the Armory. With one big and at least one small weapon "
         "equipped, "
         "this button switches between them. With none equipped, the Ulvarin device serves as your weapon." +
         HowTo(
             "To aim and fire, drag a finger on the right half of the screen. Tap a skill to use it; if it "
             "needs a target, tap that next.",
             "Hold the left mouse button to fire toward the pointer. Q or Space switches weapons. The "
             "number keys use your skills; if one needs a target, right-click that next.",
             "the right stick aims and fires, and the left trigger switches weapons. A, B, X and Y use "
             "your skills, the right trigger sends an aimed one off, and a click on the right stick "
             "changes to the next five.");
}

Tip TipFor(TipTopic topic) {
  switch (topic) {
    case TipTopic::Eclipse:
      return {"System Eclipses", EclipseText()};
    case TipTopic::Ulvarin:
      return {"Ulvarin Device", UlvarinText()};
    case TipTopic::PlayerModes:
      return {"Personal Modes", PlayerModesText()};
    case TipTopic::Stealth:
      return {"Stealth Mode",
              "In stealth mode enemies detect you only inside their detection area, which shows as a green "
              "outline once they are scanned.##Attacking or being damaged ends stealth mode."};
    case TipTopic::Speed:
      // The part on the ship is a function of its own, open to other callers, so only the rule for
      // going on foot is added here.
      return {"Speed Mode", WarpSpeedExplained() +
                                "##On foot, speed mode raises your speed by half, and attacking or being "
                                "damaged ends it."};
    case TipTopic::Combat:
      return {"Combat Mode",
              "In combat mode your shields start to regenerate after half the usual delay, and the ship's "
              "agility, its rear and lateral speed, rises by half. On foot, your speed while attacking rises "
              "by half.##In space, the Chronians that you have rescued warp in to help. They warp out on any "
              "change of mode.##Attacking or taking damage does not end combat mode."};
    case TipTopic::rUrivoModes:
      return {"rUrivo Modes", DroidModesText()};
    case TipTopic::rUrivoAuto:
      return {"rUrivo Auto Mode",
              "This is the default mode. Your rUrivo switches modes by itself, as each situation needs."};
    case TipTopic::rUrivoScout:
      // Hacking has no topic of its own, though the droid's modes name it, so its words share the
      // tip on scouting.
      return {"rUrivo Scout Mode", StatInfo(Gloss::rUrivoScan) + "##" + StatInfo(Gloss::rUrivoHack)};
    case TipTopic::rUrivoAttack:
      return {"rUrivo Attack Mode",
              "With an offensive chassis your rUrivo attacks nearby enemies for a short time, until it "
              "overheats. Then it cools down and switches to auto.##New chassis are made in the Armory's "
              "workshop, once you have the right tech."};
    case TipTopic::rUrivoGather:
      return {"rUrivo Collect Mode", StatInfo(Gloss::rUrivoGather)};
    case TipTopic::rUrivoProtect:
      return {"rUrivo Protect Mode", StatInfo(Gloss::rUrivoShield)};
    case TipTopic::ChangeWeapons:
      return {"Weapons", WeaponsText()};
  }
  // Reached only by a value that has no case. Leaving out a default lets a compiler warn when a
  // new TipTopic is not handled above.
  return {};
}

}  // namespace

void ShowTip(TipTopic topic) {
  Tip tip = TipFor(topic);
  TheStage().TipTitle = std::move(tip.title);
  TheStage().TipText = std::move(tip.text);
  // This comes last, because the options room opens the tip from the two fields just set.
  GoToOptions();
}

void DrawTip(Canvas& canvas, Vec2 at, double tipScale) {
  canvas.Draw(spr_SmallInfo, at, {.scale = tipScale});
}

std::string WarpSpeedExplained() {
  return "In the ship, speed mode engages the warp drive. It raises your speed up to 10 times and puts the "
         "ship "
         "\"out of phase\", so that it neither collides with nor is affected by anything except tractor "
         "beams. "
         "At warp the ship consumes 1 Crystal every 20 distance units, about 75 Crystal to cross a whole "
         "system. Crystal is scarce, so use the drive with caution.";
}

void TutorialArrow::TextArrow(Canvas& canvas, Vec2 target, double direction, double distance,
                              std::string_view text) {
  // Runs 24, 23 and so on down to 0, then back to 24, a cycle of 25 calls. The field starts at 0,
  // so the very first call gives 24 and shows the arrow at its closest.
  pressArrowCount = pressArrowCount <= 0 ? pressArrowCountMax : pressArrowCount - 1;
  // The cast comes before the division, as whole numbers would give 0 for every count but 24. The
  // pulse falls from 1 to 0 and then jumps back.
  const double pulse = static_cast<double>(pressArrowCount) / pressArrowCountMax;
  const double scale = TheSettings().GlobalScale;
  const double travel = 50 * scale;
  // Only the travel grows with the GUI scale; the distance is used as given. At scale 1 and
  // distance 30 the arrow stands 30 from the target at pulse 1, 55 at pulse 0.5 and 80 at pulse 0.
  const Vec2 furthest = target + Polar(distance + travel, direction);
  const Vec2 arrow = furthest - Polar(travel * pulse, direction);

  // The direction leads from the target out to the arrow, which has to point back along it, hence
  // the half turn: 90 becomes -90.
  const double angle = direction - 180;
  // The shadow is drawn first, so that the red arrow covers it.
  canvas.Draw(spr_Arrow, arrow + Vec2{2, 2} * scale,
              {.scale = scale, .angle = angle, .tint = kBlack, .alpha = 0.75});
  canvas.Draw(spr_Arrow, arrow, {.scale = scale, .angle = angle, .tint = kRed});

  // The words keep behind the arrow's tail, where red does not fall on red.
  const Vec2 away = Polar(1, direction);
  // The words hang on the furthest point, not on the moving arrow, so they stay in place and only
  // grow, from half size at pulse 0 to full size at pulse 1. The alignment makes them spread away
  // from the target: to its right away.x is 1, which gives 0, so they begin at the anchor; to its
  // left it is -1, which gives 1, so they end there.
  DrawTextShadow(canvas, furthest + away * (spr_Arrow.originX * scale), text,
                 {.color = kRed,
                  .scale = scale * (0.5 + pulse / 2),
                  .font = font_Normal,
                  .align = {(1 - away.x) / 2, (1 - away.y) / 2}});
}

// Works from its arguments and the GUI scale alone and leaves the pulse as it is, so it can be
// asked at any time without an arrow at hand.
Rect TutorialArrow::Reach(Vec2 target, double direction, double distance, std::string_view text) {
  const double scale = TheSettings().GlobalScale;
  const double travel = 50 * scale;
  const Vec2 furthest = target + Polar(distance + travel, direction);
  const Vec2 nearest = target + Polar(distance, direction);
  // The arrow turned any way stays within its longer side of its middle.
  const double arm = std::max(spr_Arrow.width, spr_Arrow.height) * scale / 2 + 2 * scale;
  // The arrow moves along a straight line, so the two ends of its travel bound it. Which end is
  // the smaller in x or y depends on the direction, hence the min and max. The 2 added to the arm
  // leaves room for the shadow's offset.
  Rect reach{std::min(furthest.x, nearest.x) - arm, std::min(furthest.y, nearest.y) - arm,
             std::max(furthest.x, nearest.x) + arm, std::max(furthest.y, nearest.y) + arm};
  // The words at their largest.
  const Vec2 away = Polar(1, direction);
  // Measured at full scale, as at pulse 1. Smaller words shrink towards the same anchor and so
  // stay within this box.
  const Vec2 size = MeasureText(text, {.scale = scale, .font = font_Normal});
  const Vec2 at = furthest + away * (spr_Arrow.originX * scale);
  // Turns the alignment into a top left corner. Words 60 wide begin at the anchor when away.x is
  // 1, 30 to its left when it is 0, and 60 to its left when it is -1.
  const Vec2 corner = at - Vec2{size.x * (1 - away.x) / 2, size.y * (1 - away.y) / 2};
  // Words above or below a target can be wider than the arrow, so the box takes in both.
  return {std::min(reach.left, corner.x), std::min(reach.top, corner.y),
          std::max(reach.right, corner.x + size.x), std::max(reach.bottom, corner.y + size.y)};
}

}  // namespace kelvoran
