#pragma once

#include <string_view>

// The keys of the save text that more than one part of the game reads or writes, each spelled here alone. A
// key that ends in a number, as "Scrap4", is made with Numbered. The rest of the format is in saved_fields.h.
namespace kelvoran {

// Section "main".
inline constexpr std::string_view kGameModeKey = "GameMode";
inline constexpr std::string_view kPermadeathKey = "Permadeath";
inline constexpr std::string_view kSaveNameKey = "SaveName";
inline constexpr std::string_view kTimeKey = "Time";
inline constexpr std::string_view kGameOverKey = "GAMEOVER";
// The world's seed, drawn by the loader for a new game.
inline constexpr std::string_view kSeedKey = "SEED";
// The count of the linked wormholes, and the first of the four keys of each, numbered from 0.
inline constexpr std::string_view kLinkedTotalKey = "LinkedTotal";
inline constexpr std::string_view kLinkedXKey = "LinkedX";
inline constexpr std::string_view kCrystalKey = "Crystal";
inline constexpr std::string_view kRefinedScrapKey = "RefinedScrap";

// Sections "main" and "score".
inline constexpr std::string_view kScoreKey = "Score";
// Section "score", by ScoreKind.
inline constexpr std::string_view kScoreCountKey = "ScoreCount";
// Section "score": set once the game's score has been offered to the top ten.
inline constexpr std::string_view kRankedKey = "Ranked";

// Section "research": the parts, level and unread mark of each bio and tech kind, and what waits to be
// processed.
inline constexpr std::string_view kProtoplasmKey = "Protoplasm";
inline constexpr std::string_view kBioResearchLvlKey = "BioResearchLvl";
inline constexpr std::string_view kBioResearchUncheckedKey = "BioResearchUnchecked";
inline constexpr std::string_view kScrapKey = "Scrap";
inline constexpr std::string_view kTechResearchLvlKey = "TechResearchLvl";
inline constexpr std::string_view kTechResearchUncheckedKey = "TechResearchUnchecked";
inline constexpr std::string_view kUnprocessedProtoplasmKey = "UnprocessedProtoplasm";
inline constexpr std::string_view kUnprocessedScrapKey = "UnprocessedScrap";

// Section "abilities".
inline constexpr std::string_view kPlayerPowerKey = "PlayerPower";
inline constexpr std::string_view kAbilityCountKey = "AbilityCount";

// Section "items" of the save text: the designs found, and the new ones by design, case and type.
inline constexpr std::string_view kDiscoveredItemKey = "DiscoveredItem";
inline constexpr std::string_view kDiscoveredItemNewKey = "DiscoveredItemNew";
inline constexpr std::string_view kDiscoveredCaseKey = "DiscoveredCase";
inline constexpr std::string_view kDiscoveredTypeKey = "DiscoveredType";

// Section "items" of the items text: the range of indices and the count of the items, and the new relics of
// each type.
inline constexpr std::string_view kInventorySizeKey = "InventorySize";
inline constexpr std::string_view kInventoryRealSizeKey = "InventoryRealSize";
inline constexpr std::string_view kNewMeleAddonsKey = "NewMeleAddons";
inline constexpr std::string_view kNewRangedAddonsKey = "NewRangedAddons";
inline constexpr std::string_view kNewSuitAddonsKey = "NewSuitAddons";
inline constexpr std::string_view kNewHullAddonsKey = "NewHullAddons";

// Section "map".
inline constexpr std::string_view kRespawnKey = "Respawn";
inline constexpr std::string_view kPlayerXKey = "PlayerX";
inline constexpr std::string_view kPlayerYKey = "PlayerY";
inline constexpr std::string_view kArmyCheckLastSeenKey = "ArmyCheckLastSeen";
inline constexpr std::string_view kArmyXKey = "ArmyX";
inline constexpr std::string_view kArmyYKey = "ArmyY";
inline constexpr std::string_view kArmyLastSeenXKey = "ArmyLastSeenX";
inline constexpr std::string_view kArmyLastSeenYKey = "ArmyLastSeenY";
// The count of the sectors found, and each of them, numbered from 0.
inline constexpr std::string_view kSectorDiscoveredSizeKey = "SectorDiscoveredSize";
inline constexpr std::string_view kSectorDiscoveredKey = "SectorDiscovered";

}  // namespace kelvoran
