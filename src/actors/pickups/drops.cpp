/*
 * Defines what each kind of loot is worth and how it is spilled. The constructors set the worth
 * and the look, the base class runs the hop and the flight, and the flight ends in OnCollected()
 * for the player's side or OnSwallowed() for others. Gains go to the game state or straight to the
 * player's body, and the counted ones are shown on the HUD if it is there. DropParts() breaks an
 * actor into parts that either scatter or fly straight to its killer.
 */
#include "actors/pickups/drops.h"

#include <algorithm>

#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/hud_base.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {
namespace {

constexpr double kScrapPerPiece = 100;
constexpr double kLongestOrbitLeg = 10 * kSecond;
constexpr double kNinjaReachPerLevel = 200;
constexpr int kPartsSoundPriority = 50;

// `width` is that of a drop worth nothing.
void SizeByWorth(obj_DropParent& drop, double width) {
  // Needs count and sprite to be set already. A crystal worth 5 is drawn 15 wide: 10 times 1.5.
  drop.SetBaseScale(width / drop.sprite.width * (1 + 0.1 * drop.count));
}

// Death, a landing and a dive take the HUD away while loot may still be on its way.
void ShowOnHud(double HudBase::*counter, double amount) {
  if (HudBase* hud = TheStage().GUI.Get()) hud->*counter += amount;
}

// The killer to whom the parts fly, if it has that trait and is near enough.
obj_AliveParent* NinjaKiller(const obj_AliveParent& victim) {
  obj_AliveParent* killer = victim.ninjaEffectObject.InPlay();
  if (killer == nullptr) return nullptr;
  // Level 2 reaches 400. Level 0 reaches nobody, since the distance must be less than the reach.
  return victim.DistanceTo(*killer) < victim.ninjaEffect * kNinjaReachPerLevel ? killer : nullptr;
}

}  // namespace

obj_CrystalDrop::obj_CrystalDrop(double amount) {
  count = amount;
  sprite = spr_CrystalDrop;
  frameSpeed = 0.5;
  SizeByWorth(*this, 10);
}

void obj_CrystalDrop::OnCollected() {
  TheState().Crystal += Round(count);
  ShowOnHud(&HudBase::gottenCrystal, Round(count));
}

obj_CrystalDropOrbiting::obj_CrystalDropOrbiting(double amount, obj_AliveParent& rock)
    : obj_CrystalDrop(amount),
      asteroid(&rock),
      orbitRadius(1.5 * rock.HalfWidth()),
      asteroidWasAt_(rock.Position()) {}

void obj_CrystalDropOrbiting::OnCreate() {
  obj_CrystalDrop::OnCreate();
  orbitChange = TheRandom().Real(kLongestOrbitLeg);
}

void obj_CrystalDropOrbiting::OnBeginStep() {
  const obj_AliveParent* rock = asteroid.InPlay();
  if (rock == nullptr) return;
  const Vec2 rockMoved = rock->Position() - asteroidWasAt_;
  // Noted even while the drop flies to a collector. If it is let go, it then does not jump by all
  // that the rock has moved in the meantime.
  asteroidWasAt_ = rock->Position();
  if (giveDrop) return;

  MoveBy(rockMoved);
  // Outside the orbit radius the heading is chosen anew each frame, within 45 degrees of the rock,
  // which leads the crystal back in.
  if (DistanceTo(*rock) > orbitRadius) direction = DirectionTo(*rock) + TheRandom().Real(-45, 45);
  direction += orbitRotation;
  orbitChange -= 1;
  if (orbitChange <= 0) ChangeOrbit();
}

void obj_CrystalDropOrbiting::ChangeOrbit() {
  orbitChange = TheRandom().Real(kLongestOrbitLeg);
  const bool turns = TheRandom().Pick({true, false});
  // A turning leg bends by up to 10 degrees a second either way; about half of the legs run
  // straight.
  orbitRotation = turns ? (10 - TheRandom().Real(20)) / kSecond : 0;
  speed = TheRandom().Real(300) / kSecond;
}

obj_TechDrop::obj_TechDrop(double amount) {
  count = amount;
  type = ResearchType::Tech;
  sprite = spr_TechDrop;
  SizeByWorth(*this, 15);
}

void obj_TechDrop::OnCollected() {
  TheState().RefinedScrap += kScrapPerPiece * Round(count);
  ShowOnHud(&HudBase::gottenScrap, Round(count));
}

obj_SphereDrop::obj_SphereDrop(double amount, DropKind content) : content_(content) {
  count = amount;
  sprite = spr_SphereDrop;
  if (content == DropKind::Energy) return;
  tint = content == DropKind::Hp ? kRed : kOrange;
  SizeByWorth(*this, 10);
}

void obj_SphereDrop::OnCollected() {
  // Life goes to each obj_Player in the world, shield to the main one alone and no higher than
  // maxShield. Energy passes both tests by and gives nothing.
  if (content_ == DropKind::Hp) {
    for (auto& body : TheWorld().All<obj_Player>()) body.hp += count;
  }
  obj_Player* player = TheStage().MainPlayer.Get();
  if (content_ == DropKind::Shield && player != nullptr) {
    player->shield = std::min(player->shield + count, player->maxShield);
  }
}

obj_AddonDrop::obj_AddonDrop(double relicLevel, ItemType fits) : level(relicLevel), relicType(fits) {
  sprite = spr_AddonDrop;
}

void obj_AddonDrop::OnCreate() {
  obj_DropParent::OnCreate();
  // The base OnCreate() starts this timer, so it has to be stopped afterwards.
  timer[kFadeTimer].Stop();
}

void obj_AddonDrop::OnCollected() {
  TheState().NoteFoundAddon(relicType, level);
  ShowOnHud(&HudBase::gottenAddons, 1);
}

void obj_MobPart::OnCollected() {
  GameState& state = TheState();
  const bool bio = type == ResearchType::Bio;
  // A part without a research index still fills the stock below, but advances no research.
  if (index) state.ResearchOf({bio ? ResearchType::Bio : ResearchType::Tech, *index}).parts += count;
  (bio ? state.UnprocessedProtoplasm : state.UnprocessedScrap) += count;
  ShowOnHud(bio ? &HudBase::gottenProtoplasm : &HudBase::gottenScrap, count);

  const int absorb = state.AbilityCount(AbilityId::Absorb);
  obj_Player* player = TheStage().MainPlayer.Get();
  if (absorb > 0 && player != nullptr) player->HealHp(absorb * count);
}

void obj_MobPart::OnSwallowed(obj_AliveParent& eater) {
  ShowText(Position(), "Yum", kWhite);
  // Several parts can be on their way to one eater, and an earlier one may have sated it.
  if (eater.hunger <= 0) return;
  if (!eater.infiniteHunger) eater.hunger = std::max(eater.hunger - count, 0.0);
  // A count of 2 heals an eater of tier 4 by half its maxHp. The test also keeps a tier of 0 from
  // being divided by.
  if (eater.tier > 0) eater.HealHp(count * eater.maxHp / eater.tier);
}

namespace {

obj_DropParent& Make(DropKind kind, double count, Vec2 at) {
  if (kind == DropKind::Crystal) return TheWorld().Create<obj_CrystalDrop>(at, count);
  if (kind == DropKind::Tech) return TheWorld().Create<obj_TechDrop>(at, count);
  return TheWorld().Create<obj_SphereDrop>(at, count, kind);
}

}  // namespace

obj_DropParent& Drop(DropKind kind, double count, Vec2 at) {
  obj_DropParent& drop = Make(kind, count, at);
  drop.Hop();
  return drop;
}

obj_AddonDrop& DropAddon(Vec2 at, double level, std::optional<ItemType> type) {
  using enum ItemType;
  const ItemType fits = type ? *type : TheRandom().Pick({Ranged, Ranged, Mele, Mele, Hull, Suit});
  return TheWorld().Create<obj_AddonDrop>(at, level, fits);
}

void DropParts(obj_AliveParent& actor) {
  if (actor.partsSnd) PlayEffect(actor.partsSnd, kPartsSoundPriority, actor.Position());

  obj_AliveParent* ninja = NinjaKiller(actor);
  actor.ninjaEffectObject = ninja;
  if (ninja != nullptr) ShowText(actor.Position(), "Ninja", kRed);

  for (int frame = 0; frame < actor.partsSpr.frames; ++frame) {
    auto& part = TheWorld().Create<obj_MobPart>(actor.Position());
    part.index = actor.researchIndex;
    part.type = actor.researchType;
    // A Power of 12 over 4 frames gives 3 to each part. With no frames the loop does not run, so
    // nothing is divided by zero.
    part.count = actor.Power / actor.partsSpr.frames;
    part.sprite = actor.partsSpr;
    part.frame = frame;
    // The sign of scaleX is dropped, so an actor with a negative one still leaves parts of a
    // positive size.
    part.SetBaseScale(std::abs(actor.scaleX));
    if (ninja != nullptr) {
      // The flight starts without a search, so Wants() is not asked; a killer outside the player's
      // side has its hunger tested only in OnSwallowed().
      part.DrawTo(*ninja);
    } else {
      part.TurnAnywhere();
    }
  }
}

}  // namespace kelvoran
