#pragma once

#include <array>
#include <span>
#include <string_view>

#include "actors/items/item.h"

// The catalogue of everything that the workshop can craft.
namespace kelvoran {

// The numbers of both are stored: they index DiscoveredCase and DiscoveredType.
enum class CraftKind { BigWeapon, SmallWeapon, Suit, BigGun, SmallGun, Hull, rUrivo };
enum class CraftSection { ShipParts, PersonalGear, rUrivo };

inline constexpr int kMaxStatRows = 5;

// An item's stat or trait, with the name under which it is shown and found in the glossary.
struct NamedStat {
  std::string_view name;
  ItemStat member = nullptr;
};

// The stat is worth (start + the points bought) x factor.
struct StatRow {
  NamedStat stat;
  int start = 0;
  double factor = 0;
};

struct CraftingTemplate {
  CraftSection TYPEID() const;
  ItemCase CASE() const;
  ItemFamily SUPERTYPE() const;
  // Four or five. The first is the main stat.
  std::span<const StatRow> Rows() const;
  Sprite SidePicture() const;

  // Indexes DiscoveredItem, and names its achievement to DesignAchievement.
  int DISCID = 0;
  std::string_view name;
  CraftKind CASEID = CraftKind::BigWeapon;
  ItemType TYPE = ItemType::None;
  AttackAnimation ANIMATION = AttackAnimation::None;
  NamedStat special;
  double specialValue = 1;
  std::array<StatRow, kMaxStatRows> rows{};
};

struct CraftKindInfo {
  // Of its button. The droid's section has no such button.
  std::string_view label;
  CraftSection TYPEID;
  ItemCase CASE;
  int rows;
};

const CraftKindInfo& InfoOf(CraftKind kind);
std::string_view SectionName(CraftSection section);

// Kind by kind, in the order in which the workshop shows them.
std::span<const CraftingTemplate> AllTemplates();
std::span<const CraftingTemplate> TemplatesOf(CraftKind kind);
// By its DISCID, which must be below kDesigns.
const CraftingTemplate& TemplateOf(int design);

}  // namespace kelvoran
