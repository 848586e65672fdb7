/*
 * Turns the counters that play has filled into lasting progress, then writes the result to the
 * save texts. The steps share one GameState and their order matters: levels are bought first, the
 * unlock checks read those levels, the unread total counts the marks that buying has set, and the
 * writing comes last. Counters are emptied or reduced as they are used, so a second run does not
 * pay for the same finds again.
 */
#include "home/research/resource_processing.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "actors/items/inventory.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/saves/save_game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/balances.h"
#include "core/toolkit/pop_up.h"
#include "home/research/unlocks.h"

namespace kelvoran {
namespace {

constexpr double kPiecesPerScrap = 100;
// From level L, the next costs 1 + steepness x L x L parts.
constexpr double kBioSteepness = 1;
constexpr double kTechSteepness = 3;
constexpr double kRatingPerTechLevel = 0.25;

void ProcessRelics(GameState& state, SaveTexts& texts, Random& random) {
  // The count is zeroed as it is read, so these relics cannot be stored or refunded twice.
  const int found = std::exchange(state.FoundAddonSize, 0);
  state.foundAddons.clear();
  const int surplus = found > 0 ? Inventory(state, texts, random).StoreFoundRelics(found) : 0;
  if (surplus == 0) return;
  const double refund = surplus * kRelicRefundPerLevel;
  SaveCrystal(state, texts.save, refund);
  PopUp(
      "The inventory is full, so I have recycled the surplus addons for " + ShownNumber(refund) + " crystal.",
      kRed, snd_Recycle);
}

// Returns the number of levels bought.
int BuyLevels(ResearchProgress& kind, double steepness) {
  const int before = kind.level;
  // The cost is worked out anew on each round, as kind.level rises. With steepness 3, level 0 and
  // 20 parts, it takes 1, 4 and 13, which gives level 3 with 2 parts left, short of the next 28.
  const auto cost = [&] { return 1 + steepness * kind.level * kind.level; };
  while (kind.parts >= cost()) {
    kind.parts -= cost();
    ++kind.level;
    kind.unchecked = true;
  }
  return kind.level - before;
}

void ProcessEssence(GameState& state) {
  const double points = std::floor(state.UnprocessedProtoplasm);
  // Below one whole point nothing happens, and the parts in state.bio also wait. With 2.7, 2
  // points are paid out and 0.7 stays for a later run.
  if (points < 1) return;
  for (ResearchProgress& kind : state.bio) BuyLevels(kind, kBioSteepness);
  state.PlayerPower += points;
  state.PointsLeft += points;
  state.UnprocessedProtoplasm -= points;
}

void ProcessScrap(GameState& state, IniDocument& save) {
  if (state.UnprocessedScrap <= 0) return;
  for (ResearchProgress& kind : state.tech) {
    // Three levels bought add 0.75 to PlayerTech. The scrap itself does not pay for them:
    // BuyLevels spends each kind's own parts.
    state.PlayerTech += kRatingPerTechLevel * BuyLevels(kind, kTechSteepness);
  }
  SaveScrap(state, save, Refined(std::exchange(state.UnprocessedScrap, 0)));
}

// Goes through every kind, not just those that gained a level. That is harmless because both
// checks skip what is already discovered.
void ApplyUnlocks(GameState& state) {
  for (int kind = 0; kind < std::ssize(state.bio); ++kind) CheckAbilityResearch(state, kind);
  for (int kind = 0; kind < std::ssize(state.tech); ++kind) CheckResearch(state, kind);
}

int CountUnread(std::span<const ResearchProgress> kinds) {
  return static_cast<int>(std::ranges::count_if(kinds, &ResearchProgress::unchecked));
}

// The keys of one research type's parts, level and unread mark.
struct KindKeys {
  std::string_view parts;
  std::string_view level;
  std::string_view unchecked;
};

void WriteKinds(std::span<const ResearchProgress> kinds, const KindKeys& keys) {
  const SaveOpen save;
  for (int i = 0; i < std::ssize(kinds); ++i) {
    // The key carries the position in the array, so reordering the kinds would attach saved
    // progress to the wrong ones.
    save->WriteNumber("research", Numbered(keys.parts, i), kinds[i].parts);
    save->WriteNumber("research", Numbered(keys.level, i), kinds[i].level);
    save->WriteNumber("research", Numbered(keys.unchecked, i), kinds[i].unchecked);
  }
}

void WriteResearch(const GameState& state) {
  const SaveOpen save;
  save->WriteNumber("abilities", kPlayerPowerKey, state.PlayerPower);
  save->WriteNumber("research", kUnprocessedProtoplasmKey, state.UnprocessedProtoplasm);
  save->WriteNumber("research", kUnprocessedScrapKey, state.UnprocessedScrap);
  WriteKinds(state.bio, {kProtoplasmKey, kBioResearchLvlKey, kBioResearchUncheckedKey});
  WriteKinds(state.tech, {kScrapKey, kTechResearchLvlKey, kTechResearchUncheckedKey});
}

}  // namespace

// 0.37 of scrap comes to 37 pieces.
double Refined(double unprocessedScrap) { return Round(unprocessedScrap * kPiecesPerScrap); }

void ProcessResources() {
  GameState& state = TheState();
  SaveTexts& texts = *TheGame().saves;
  ProcessRelics(state, texts, TheRandom());
  ProcessEssence(state);
  ProcessScrap(state, texts.save);
  ApplyUnlocks(state);
  state.ResearchUncheckedTotal = CountUnread(state.bio) + CountUnread(state.tech);
  WriteResearch(state);
  SaveDiscoveries();
  SaveAbilities();
}

}  // namespace kelvoran
