#include "home/research/unlocks.h"

#include <string_view>

#include "actors/items/crafting_templates.h"
#include "core/game.h"
#include "core/saves/save_texts.h"

namespace kelvoran {
namespace {

struct AbilityUnlock {
  int bioKind;
  AbilityId ability;
};

constexpr AbilityUnlock kAbilityUnlocks[] = {
    {2, AbilityId::Chrono},    // Chronian
    {3, AbilityId::Shield},    // Solargon
    {4, AbilityId::Berserk},   // Crabma
    {5, AbilityId::Confuse},   // Dumart
    {6, AbilityId::Warp},      // Frock
    {7, AbilityId::Surprise},  // Gorilien
    {8, AbilityId::Cryo},      // Icety
    {9, AbilityId::Shadow},    // Bluerry
    {10, AbilityId::Absorb},   // Monskito
    {11, AbilityId::Vortex},   // Rockster
    {12, AbilityId::Speed},    // Scheegle
    {13, AbilityId::Dash},     // Shork
    {14, AbilityId::Trap},     // The Empire's soldier
    {15, AbilityId::Bomb},     // Treeman
    {16, AbilityId::Decoy},    // Turbox
    {17, AbilityId::Charge},   // Voldo
    {18, AbilityId::Pyro},     // Boxaur
    {19, AbilityId::Heal},     // Clopant
    {20, AbilityId::Shock},    // Aquark
    {21, AbilityId::Haunt},    // Nothing alive
    {22, AbilityId::Nix},      // Leviatron
    {23, AbilityId::Ether},    // Solar Crystal
};

struct DesignUnlock {
  bool IsOpen(int kind, int reached) const { return techKind == kind && level <= reached; }

  int techKind;
  int level;
  int DISCID;
  std::string_view text;
};

// A kind's rows stand in the order of their levels.
constexpr DesignUnlock kDesignUnlocks[] = {
    {4, 1, 32, "Dragon Ship Weapon"},  // Trident
    {4, 2, 18, "Personal Shotgun"},        {4, 3, 28, "Avalanche Ship Weapon"},
    {5, 1, 21, "Shark Ship Hull"},  // Shark
    {5, 2, 2, "Tiguer Personal Exo-Suit"}, {5, 3, 5, "Katana Personal Weapon"},
    {6, 1, 29, "Lance Ship Weapon"},  // Blade
    {6, 2, 16, "Gun Personal Weapon"},     {6, 3, 25, "Beam Ship Weapon"},
    {7, 1, 11, "Cannon Personal Weapon"},  // Mine
    {7, 2, 10, "Blaster Personal Weapon"}, {7, 3, 26, "Bomber Ship Weapon"},
    {8, 1, 24, "Falcon Ship Hull"},  // Falcon
    {8, 2, 4, "Kraken Personal Exo-suit"}, {8, 3, 7, "Halberd Personal Weapon"},
    {9, 1, 22, "Titan Ship Hull"},  // Titan
    {9, 2, 3, "Lion Personal Exo-suit"},   {9, 3, 8, "Drill Personal Weapon"},
    {10, 1, 6, "Maul Personal Weapon"},  // Ghost
    {10, 2, 20, "Ghost Ship Hull"},        {10, 3, 13, "Hammer Personal Weapon"},
    {11, 1, 17, "SMG Personal Weapon"},  // Zero
    {11, 2, 27, "Seeker Ship Weapon"},     {11, 3, 30, "Hunter Ship Weapon"},
    {12, 1, 8, "Drill Personal Weapon"},  // Trek
    {12, 2, 23, "Trek Ship Hull"},         {12, 3, 19, "Shield Personal Weapon"},
    {13, 1, 38, "Chip rUrivo weapon"},                                               // Satellite
    {13, 2, 33, "Apple rUrivo weapon"},    {14, 1, 35, "Harpoon rUrivo weapon"},     // Antenna
    {14, 2, 36, "USB rUrivo weapon"},      {15, 1, 1, "Panther Personal Exo-suit"},  // Support Robot
    {15, 2, 34, "Ray rUrivo weapon"},      {15, 3, 37, "Mini rUrivo weapon"},
    {21, 1, 9, "Rifle Personal Weapon"},  // Turret
    {21, 2, 15, "Fist Personal Weapon"},   {21, 3, 12, "Machete Personal Weapon"},
    {23, 1, 14, "Axe Personal Weapon"},  // Scape Pod
    {23, 2, 0, "Snake Personal Exo-suit"}, {23, 2, 31, "Nuker Ship Weapon"},
};

void WriteSeries(std::string_view key, const auto& values) {
  const SaveOpen save;
  for (int i = 0; i < std::ssize(values); ++i) save->WriteNumber("items", Numbered(key, i), values[i]);
}

}  // namespace

std::optional<AbilityId> MonsterAbility(int bioKind) {
  for (const AbilityUnlock& unlock : kAbilityUnlocks) {
    if (unlock.bioKind == bioKind) return unlock.ability;
  }
  return std::nullopt;
}

void CheckAbilityResearch(GameState& state, int bioKind) {
  const std::optional<AbilityId> id = MonsterAbility(bioKind);
  if (!id || state.bio.at(bioKind).level <= 0) return;
  AbilityProgress& ability = state.Ability(*id);
  if (ability.AbilityDiscovered) return;
  ability.AbilityDiscovered = ability.AbilityNew = true;
  ability.AbilityCount = 0;
}

void CheckResearch(GameState& state, int techKind) {
  for (const DesignUnlock& unlock : kDesignUnlocks) {
    if (!unlock.IsOpen(techKind, state.tech.at(techKind).level)) continue;
    if (state.DiscoveredItem.at(unlock.DISCID)) continue;
    const CraftingTemplate& design = TemplateOf(unlock.DISCID);
    state.DiscoveredItem.at(unlock.DISCID) = state.DiscoveredItemNew.at(unlock.DISCID) = true;
    ++state.DiscoveredCase.at(static_cast<std::size_t>(design.CASEID));
    ++state.DiscoveredType.at(static_cast<std::size_t>(design.TYPEID()));
  }
}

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
  const Discoveries& known = TheState();
  WriteSeries("DiscoveredItem", known.DiscoveredItem);
  WriteSeries("DiscoveredItemNew", known.DiscoveredItemNew);
  WriteSeries("DiscoveredType", known.DiscoveredType);
  WriteSeries("DiscoveredCase", known.DiscoveredCase);
}

}  // namespace kelvoran
