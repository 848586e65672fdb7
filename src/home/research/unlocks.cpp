/*
 * Decides what research levels open: abilities from the bio kinds and crafting designs from the
 * tech kinds. Two tables hold the rules, and the checks compare them with the levels in GameState
 * and set the discovery marks. The checks may be run again at any time, since something already
 * discovered is left as it is. SaveDiscoveries writes the marks and counts for designs, so it has
 * to follow the checks; abilities are not written here.
 */
#include "home/research/unlocks.h"

#include <string_view>

#include "actors/items/crafting_templates.h"
#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"

namespace kelvoran {
namespace {

struct AbilityUnlock {
  BioKind bioKind;
  AbilityId ability;
};

// clang-format off
constexpr AbilityUnlock kAbilityUnlocks[] = {
    {BioKind::Chronian, AbilityId::Chrono},
    {BioKind::Solargon, AbilityId::Shield},
    {BioKind::Crabma, AbilityId::Berserk},
    {BioKind::Dumart, AbilityId::Confuse},
    {BioKind::Frock, AbilityId::Warp},
    {BioKind::Gorilax, AbilityId::Surprise},
    {BioKind::Icety, AbilityId::Cryo},
    {BioKind::Bluerry, AbilityId::Shadow},
    {BioKind::Monskito, AbilityId::Absorb},
    {BioKind::Rockster, AbilityId::Vortex},
    {BioKind::Scheegle, AbilityId::Speed},
    {BioKind::Shork, AbilityId::Dash},
    {BioKind::Soldier, AbilityId::Trap},
    {BioKind::Treeman, AbilityId::Bomb},
    {BioKind::Turbox, AbilityId::Decoy},
    {BioKind::Voldo, AbilityId::Charge},
    {BioKind::Boxaur, AbilityId::Pyro},
    {BioKind::Clopant, AbilityId::Heal},
    {BioKind::Aquark, AbilityId::Shock},
    {BioKind::Blank21, AbilityId::Haunt},
    {BioKind::Leviatron, AbilityId::Nix},
    {BioKind::SolarCrystal, AbilityId::Ether},
};
// clang-format on

struct DesignUnlock {
  // A row stays open at every higher level, so a kind that gains several levels at once misses
  // nothing. Trident at level 2 opens its rows for 1 and 2, but not the one for 3.
  bool IsOpen(int kind, int reached) const { return Index(techKind) == kind && level <= reached; }

  TechKind techKind;
  int level;
  // Picks both the crafting template and the place in DiscoveredItem, so it must be valid for
  // both.
  int DISCID;
  std::string_view text;
};

// A kind's rows stand in the order of their levels.
// clang-format off
constexpr DesignUnlock kDesignUnlocks[] = {
    {TechKind::Trident, 1, 32, "Dragon Ship Weapon"},
    {TechKind::Trident, 2, 18, "Personal Shotgun"},
    {TechKind::Trident, 3, 28, "Avalanche Ship Weapon"},
    {TechKind::Shark, 1, 21, "Shark Ship Hull"},
    {TechKind::Shark, 2, 2, "Tiguer Personal Exo-Suit"},
    {TechKind::Shark, 3, 5, "Katana Personal Weapon"},
    {TechKind::Blade, 1, 29, "Lance Ship Weapon"},
    {TechKind::Blade, 2, 16, "Gun Personal Weapon"},
    {TechKind::Blade, 3, 25, "Beam Ship Weapon"},
    {TechKind::Mine, 1, 11, "Cannon Personal Weapon"},
    {TechKind::Mine, 2, 10, "Blaster Personal Weapon"},
    {TechKind::Mine, 3, 26, "Bomber Ship Weapon"},
    {TechKind::Falcon, 1, 24, "Falcon Ship Hull"},
    {TechKind::Falcon, 2, 4, "Kraken Personal Exo-suit"},
    {TechKind::Falcon, 3, 7, "Halberd Personal Weapon"},
    {TechKind::Titan, 1, 22, "Titan Ship Hull"},
    {TechKind::Titan, 2, 3, "Lion Personal Exo-suit"},
    {TechKind::Titan, 3, 8, "Drill Personal Weapon"},
    {TechKind::Ghost, 1, 6, "Maul Personal Weapon"},
    {TechKind::Ghost, 2, 20, "Ghost Ship Hull"},
    {TechKind::Ghost, 3, 13, "Hammer Personal Weapon"},
    {TechKind::Zero, 1, 17, "SMG Personal Weapon"},
    {TechKind::Zero, 2, 27, "Seeker Ship Weapon"},
    {TechKind::Zero, 3, 30, "Hunter Ship Weapon"},
    {TechKind::Trek, 1, 8, "Drill Personal Weapon"},
    {TechKind::Trek, 2, 23, "Trek Ship Hull"},
    {TechKind::Trek, 3, 19, "Shield Personal Weapon"},
    {TechKind::Satellite, 1, 38, "Chip rUrivo weapon"},
    {TechKind::Satellite, 2, 33, "Apple rUrivo weapon"},
    {TechKind::Antenna, 1, 35, "Harpoon rUrivo weapon"},
    {TechKind::Antenna, 2, 36, "USB rUrivo weapon"},
    {TechKind::SupportRobot, 1, 1, "Panther Personal Exo-suit"},
    {TechKind::SupportRobot, 2, 34, "Ray rUrivo weapon"},
    {TechKind::SupportRobot, 3, 37, "Mini rUrivo weapon"},
    {TechKind::Turret, 1, 9, "Rifle Personal Weapon"},
    {TechKind::Turret, 2, 15, "Fist Personal Weapon"},
    {TechKind::Turret, 3, 12, "Machete Personal Weapon"},
    {TechKind::ScapePod, 1, 14, "Axe Personal Weapon"},
    {TechKind::ScapePod, 2, 0, "Snake Personal Exo-suit"},
    {TechKind::ScapePod, 2, 31, "Nuker Ship Weapon"},
};
// clang-format on

void WriteSeries(std::string_view key, const auto& values) {
  const SaveOpen save;
  // The position becomes part of the key, so the order of the values is part of the save format.
  for (int i = 0; i < std::ssize(values); ++i) save->WriteNumber("items", Numbered(key, i), values[i]);
}

}  // namespace

std::optional<AbilityId> MonsterAbility(int bioKind) {
  for (const AbilityUnlock& unlock : kAbilityUnlocks) {
    if (Index(unlock.bioKind) == bioKind) return unlock.ability;
  }
  // Not every kind grants an ability, so callers must check the result before using it.
  return std::nullopt;
}

void CheckAbilityResearch(GameState& state, int bioKind) {
  const std::optional<AbilityId> id = MonsterAbility(bioKind);
  // The missing ability is tested first, so *id below is never read when empty. Level 1 is enough
  // for any ability.
  if (!id || state.bio.at(bioKind).level <= 0) return;
  AbilityProgress& ability = state.Ability(*id);
  // Without this return, every later run would mark the ability as new again and set its count
  // back to 0.
  if (ability.AbilityDiscovered) return;
  ability.AbilityDiscovered = ability.AbilityNew = true;
  ability.AbilityCount = 0;
}

void CheckResearch(GameState& state, int techKind) {
  for (const DesignUnlock& unlock : kDesignUnlocks) {
    if (!unlock.IsOpen(techKind, state.tech.at(techKind).level)) continue;
    // Keeps the counts below to one for each design, however often this runs. It also covers the
    // design with DISCID 8, which both Titan at level 3 and Trek at level 1 open: whichever comes
    // second changes nothing.
    if (state.DiscoveredItem.at(unlock.DISCID)) continue;
    const CraftingTemplate& design = TemplateOf(unlock.DISCID);
    state.DiscoveredItem.at(unlock.DISCID) = state.DiscoveredItemNew.at(unlock.DISCID) = true;
    // DiscoveredCase and DiscoveredType count designs by group, so they must rise exactly when a
    // mark in DiscoveredItem is first set.
    ++state.DiscoveredCase.at(static_cast<std::size_t>(design.CASEID));
    ++state.DiscoveredType.at(static_cast<std::size_t>(design.TYPEID()));
  }
}

// Lists everything open at the given level, whether or not it has been discovered. Trident at 2
// gives "Dragon Ship Weapon, Personal Shotgun"; a kind with no open row gives an empty string.
std::string UnlockedText(int techKind, int level) {
  std::string text;
  for (const DesignUnlock& unlock : kDesignUnlocks) {
    if (!unlock.IsOpen(techKind, level)) continue;
    if (!text.empty()) text += ", ";
    text += unlock.text;
  }
  return text;
}

void SaveDiscoveries() {
  // CheckResearch changes all four series together, so they are written together. Leaving one out
  // would let the saved counts and marks disagree.
  const Discoveries& known = TheState();
  WriteSeries(kDiscoveredItemKey, known.DiscoveredItem);
  WriteSeries(kDiscoveredItemNewKey, known.DiscoveredItemNew);
  WriteSeries(kDiscoveredTypeKey, known.DiscoveredType);
  WriteSeries(kDiscoveredCaseKey, known.DiscoveredCase);
}

}  // namespace kelvoran
