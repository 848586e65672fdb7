/*
 * Holds one row of fixed facts for each ability and answers every question about an ability from
 * it. The info text is put together on demand: the row's text with its numbers scaled to the
 * level, then the paragraph on followers, then the cooldown. Nothing here changes at run time, so
 * the order of calls does not matter.
 */
#include "core/ability_table.h"

#include <algorithm>
#include <array>

#include "assets/sprites.h"
#include "core/toolkit/info_panel.h"

namespace kelvoran {
namespace {

// The part of a row that only active abilities fill in. The rows set it by position, so a change
// in the order of these fields must be carried through the table.
struct ActivePhase {
  Sprite icon;
  // 0 for a passive ability.
  double cooldown = 0;
  // The last paragraph of its info text.
  std::string_view cooldownText;
  // Frames added for each level, on top of `fixedTime`. With both at 0, as for Heal, the ability
  // has no timed phase.
  double timePerLevel = 0;
  // Frames that do not depend on the level, such as the 72 of Bomb.
  double fixedTime = 0;
};

struct AbilityRow {
  std::string_view name;
  // A number in braces is shown multiplied by the level.
  std::string_view text;
  // A row that leaves this out is passive, because AbilityActive goes by the cooldown and the
  // default is 0.
  ActivePhase active = {};
  // Adds the sentence of AffectsChronian to the info text.
  bool affectsChronians = false;
};

// By AbilityId.
constexpr std::array<AbilityRow, kAbilities> kTable{{
    {.name = "Trap",
     .text =
         "You leave a trap behind whenever you enter stealth mode. It bursts after 3 seconds, unless an "
         "enemy triggers it earlier, dealing 10 true damage to all nearby enemies and stunning them for 1 "
         "second per level (currently {1})."},
    {.name = "Absorb",
     .text = "Every hit heals you for up to {1} hp, out of the normal damage that it deals.##For example, a "
             "hit that deals {3} normal damage heals you for {1} hp, and one that deals none heals nothing."},
    {.name = "Berserk",
     .text = "For {5} seconds all your weapons fire together and you move {10} percent faster, but you "
             "cannot stop attacking.",
     .active = {spr_AbilityBerserk, kMinute, "Cooldown: 1 minute.", 120}},
    {.name = "Bomb",
     .text = "Throws a seeker bomb that bursts after 3 seconds, dealing {20} true damage to nearby enemies "
             "and stunning them for 1 second.",
     .active = {spr_AbilityBomb, 30 * kSecond, "Cooldown: 30 seconds.", 0, 72}},
    {.name = "Charge",
     .text = "You become invulnerable, recharge {30} shield and charge ahead, dealing {20} true damage to "
             "the first enemy that you hit and stunning it for {2} seconds.",
     .active = {spr_AbilityCharge, 30 * kSecond, "Cooldown: 30 seconds."}},
    {.name = "Confuse",
     .text = "Turns an enemy into your ally for {2} seconds.",
     .active = {spr_AbilityConfuse, kMinute, "Cooldown: 1 minute.", 120}},
    {.name = "Decoy",
     .text =
         "You leave a decoy behind whenever you enter stealth mode. It taunts all enemies for {2} seconds."},
    {.name = "Shock",
     .text = "Gives you {1} shock resistance and adds {1} shock damage to all your attacks, or twice that "
             "with a mele or eraser weapon.##A target that has taken a third of its hp in shock damage is "
             "electrocuted, which halves its armour.",
     .affectsChronians = true},
    {.name = "Chrono",
     .text = "Slows time down for {2} seconds.",
     .active = {spr_AbilityChrono, kMinute, "Cooldown: 1 minute.", 72}},
    {.name = "Ether",
     .text = "For {4} seconds you are invulnerable and pass through anything solid, but you cannot attack.",
     .active = {spr_AbilityEther, 2 * kMinute, "Cooldown: 2 min.", 96}},
    {.name = "Pyro",
     .text = "Gives you {1} fire resistance and adds {1} fire damage to all your attacks, or twice that with "
             "a mele or eraser weapon.##A target that has taken a third of its hp in fire damage burns, "
             "losing 1 percent of its hp every second.",
     .affectsChronians = true},
    {.name = "Heal",
     .text = "Heals {10} percent of your hp.",
     .active = {spr_AbilityHeal, 30 * kSecond, "Cooldown: 30 seconds."}},
    {.name = "Cryo",
     .text = "Gives you {1} ice resistance and adds {1} ice damage to all your attacks, or twice that with a "
             "mele or eraser weapon.##A target that has taken a third of its hp in ice damage freezes, which "
             "cuts its movement and attack speed by a fourth.",
     .affectsChronians = true},
    {.name = "Dash",
     .text =
         "You move {10} percent faster for 1 second after attacking, as long as you do not attack again."},
    {.name = "Vortex",
     .text = "Opens a vortex that pulls all enemies in for {5} seconds. Each level widens its area by 25 "
             "percent.",
     .active = {spr_AbilityVortex, kMinute, "Cooldown: 1 min.", 120}},
    {.name = "Haunt",
     .text = "The enemies that you kill rise as protoplasmic beings, and fight for you for {2} seconds."},
    {.name = "Nix",
     .text = "For {2} seconds, pushes all enemies and projectiles away and collects all the loot in a wide "
             "radius.",
     .active = {spr_AbilityNix, kMinute, "Cooldown: 60 seconds.", 48}},
    {.name = "Shield",
     .text =
         "Gives you {30} more shield.##Shields stop all effects and all damage but true damage, and after "
         "a short delay they regenerate 5 percent of their total every second. Armour and resistances do "
         "not help them.",
     .affectsChronians = true},
    {.name = "Surprise",
     .text = "The first attack of each equipped weapon after leaving stealth deals {10} extra normal damage, "
             "or twice that with a mele or eraser weapon."},
    {.name = "Shadow",
     .text = "Raises your stealth level by {1}.##Stealth hides you after a short time without attacking. The "
             "higher its level, the smaller the area in which enemies can detect you."},
    {.name = "Warp",
     .text = "Lets you warp-jump to nearby places, up to {1} in a row.",
     .active = {spr_AbilityWarp, kMinute, "Cooldown: 1 minute."}},
    {.name = "Speed", .text = "You move, and attack with mele or eraser weapons, {5} percent faster."},
}};

// The enum's number is the row's index, so the table must keep the order of AbilityId. A number
// outside the table makes `at` throw std::out_of_range.
const AbilityRow& RowOf(AbilityId ability) { return kTable.at(static_cast<std::size_t>(ability)); }

// Copies the text and replaces each number in braces by its product with the level. At level 2,
// "Heals {10} percent of your hp." becomes "Heals 20 percent of your hp.": `open` is 6, `close` is
// 9, and the two characters between them are parsed as 10.
std::string AtLevel(std::string_view text, int level) {
  std::string result;
  for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    // Each opening brace in the table needs a closing one, since cutting the text after it is what
    // moves the loop on.
    const auto close = text.find('}', open);
    // Braces around something that is not a number show 0.
    const double perLevel = engine::ParseNumber(text.substr(open + 1, close - open - 1)).value_or(0);
    result.append(text.substr(0, open)).append(ShownNumber(perLevel * level));
    // `text` is only a view, so the cut leaves the table as it is, and the next search starts at
    // the front again.
    text.remove_prefix(close + 1);
  }
  // What is left after the last brace, or the whole text if it had none.
  return result.append(text);
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view AbilityName(std::optional<AbilityId> ability) { return ability ? RowOf(*ability).name : ""; }

// The cooldown alone marks an active ability, so an active row needs one above 0 even if it acts
// only once. The empty case is tested first, before the value is read.
bool AbilityActive(std::optional<AbilityId> ability) { return ability && AbilityCooldown(*ability) > 0; }

// A passive ability gives the same default Sprite as a missing one, since its row sets no icon.
Sprite AbilityIcon(std::optional<AbilityId> ability) {
  return ability ? RowOf(*ability).active.icon : Sprite{};
}

double AbilityCooldown(AbilityId ability) { return RowOf(ability).active.cooldown; }

// Berserk at level 2 lasts 0 + 120 * 2 = 240 frames, while Bomb gives 72 at every level.
double AbilityActiveTime(AbilityId ability, int level) {
  const ActivePhase& active = RowOf(ability).active;
  return active.fixedTime + active.timePerLevel * level;
}

std::string_view AffectsChronian() { return "This skill affects your Chronian followers too."; }

std::string AbilityInfoText(AbilityId ability, int level) {
  const AbilityRow& row = RowOf(ability);
  // Level 0 would turn every number in braces into 0, so the level is raised to at least 1.
  std::string text = AtLevel(row.text, std::max(level, 1));
  if (row.affectsChronians) text.append("##").append(AffectsChronian());
  // Each "##" starts a new paragraph. The cooldown text is added after AtLevel has run, so a
  // number in braces there would be shown unscaled, braces included.
  if (AbilityActive(ability)) text.append("##").append(row.active.cooldownText);
  return text;
}

void ShowAbilityInfo(AbilityId ability, int level) {
  ShowInfo(AbilityName(ability), AbilityInfoText(ability, level));
}

}  // namespace kelvoran
