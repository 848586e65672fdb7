/*
 * Holds the table that the animals are built from, a constant row for each species with its looks,
 * defences, habits, moves and lore. Animal's constructor gets its row from SpeciesOf, and
 * AllSpecies hands out the whole list. A row counts only once its address stands in kSpecies,
 * since both functions and the compile-time check go through that array. Within a row the combo
 * names moves by their place in the list, counting from 0, so reordering the moves changes the
 * combo.
 */
#include "creatures/species/species.h"

#include <array>
#include <stdexcept>

#include "assets/sounds.h"
#include "assets/sprites.h"

namespace kelvoran {
namespace {

using enum Move::Kind;

// clang-format off
constexpr Species kAquark{
    .kind = CreatureKind::Aquark, .index = BioKind::Aquark, .scanAchievement = Achievement::ScanAquark,
    .body = spr_Aquark, .width = 100, .carcass = spr_AquarkParts, .bloodColor = kCyan,
    .walk = {0, 1, 2, 3, 2, 1}, .cries = {snd_AquarkCalm, snd_AquarkHostile},
    .tier = 3, .maxHp = 270, .trueArmor = 20, .weakness = {.fire = 2},
    .conduct = Action::Territorial, .hunger = 0, .rest = Rest::None,
    .speed = 200, .turn = 480, .perception = 3,
    .moves = {
        {.kind = Cone, .range = Widths(1), .windUp = 28.8, .cooldown = 14.4,
         .harm = {.iceDmg = 20, .fireDmg = 20, .elecDmg = 20, .push = 20, .stun = 20},
         .sprite = spr_AquarkAttack},
        {.kind = Jump, .range = Pixels(200), .windUp = 28.8, .cooldown = 14.4,
         .harm = {.iceDmg = 20, .fireDmg = 20, .elecDmg = 20, .push = 20, .stun = 20},
         .sprite = spr_AquarkAttack}},
    .combo = {1, 0},
    .name = "Aquark", .picture = spr_AquarkTOP, .habitats = "Ice and jungle.",
    .lore = {"A tentacled ray that swims through the damp in the air, and has never settled which state of "
             "matter it is in. Its touch burns, freezes and shocks, all at once.##It is gentle as long as "
             "you keep out of its pool, which is invisible. Much of any blow passes straight through it, "
             "but fire makes it boil."}};

// The combo reads as column, column, charge, charge, cone, which is the routine of five that the
// lore tells the player to count. If every blow lands, a round carries 15 four times and 45 once,
// or 105 dmg, with 10 fireDmg on top from the tail. Changing the order of the moves or the length
// of the combo would make the lore untrue.
constexpr Species kBoxaur{
    .kind = CreatureKind::Boxaur, .index = BioKind::Boxaur, .scanAchievement = Achievement::ScanBoxaur,
    .body = spr_Boxaur, .width = 150, .carcass = spr_BoxaurParts, .bloodColor = kRed,
    .walk = {0, 1, 2, 1, 3, 4, 5, 4}, .cries = {snd_BoxaurCalm, snd_BoxaurHostile},
    .tier = 3, .maxHp = 270, .armor = 20, .resist = {.fire = 10}, .weakness = {.ice = 2},
    .conduct = Action::Wanderer, .hunger = 1, .rest = Rest::Night,
    .speed = 200, .turn = 480, .perception = 1,
    .moves = {
        {.kind = Column, .windUp = 12, .cooldown = 6, .harm = {.dmg = 15}, .sprite = spr_BoxaurAttack,
         .mirror = true},
        {.kind = Charge, .range = Widths(4), .windUp = 12, .cooldown = 6, .harm = {.dmg = 15},
         .sprite = spr_BoxaurAttack2, .mirror = true},
        {.kind = Cone, .windUp = 24, .cooldown = 12, .harm = {.dmg = 45, .fireDmg = 10, .push = 45},
         .opening = 135, .sprite = spr_BoxaurTaleAttack, .mirror = true}},
    .combo = {0, 0, 1, 1, 2},
    .name = "Boxaur", .picture = spr_BoxaurTOP, .habitats = "Lava and desert.",
    .lore = {"A saurian prizefighter with a flint club for a tail. Every Boxaur fights by the same routine, "
             "handed down unchanged for a million years: two jabs, two rushes, and then the tail, in a "
             "shower of sparks.##Learn to count to five. Being cold-blooded, it takes ice very badly."}};

// The combo opens with move 1, the shot, from up to 500 pixels, and goes on to move 0, the bite.
// This is the table's one Shot, and so the one move that names a sprite for what it fires. Its
// cooldown of 0 adds no wait of its own before the bite. With 3 hp a second and 30 in all, it
// heals from almost nothing to full in about ten seconds.
constexpr Species kClopant{
    .kind = CreatureKind::Clopant, .index = BioKind::Clopant, .scanAchievement = Achievement::ScanClopant,
    .body = spr_Clopant, .width = 75, .carcass = spr_ClopantParts, .bloodColor = kDarkGreen,
    .walk = {0, 1, 2, 1, 0, 3, 4, 3}, .cries = {snd_ClopantCalm, snd_ClopantHostile},
    .tier = 2, .maxHp = 30, .hpRegen = 3, .armor = 15, .resist = {.elec = 10}, .weakness = {.fire = 2},
    .conduct = Action::Ambusher, .hunger = 1, .rest = Rest::Day,
    .speed = 200, .turn = 480, .perception = 3,
    .moves = {
        {.kind = Column, .windUp = 24, .cooldown = 12, .harm = {.dmg = 30}, .sprite = spr_ClopantAttack},
        {.kind = Shot, .range = Pixels(500), .windUp = 24, .cooldown = 0, .harm = {.dmg = 15},
         .sprite = spr_ClopantAttack, .shot = spr_ClopantSpit}},
    .combo = {1, 0},
    .name = "Clopant", .picture = spr_ClopantTOP, .habitats = "All.",
    .lore = {"An ant the size of a dog, named for the sound of its feet, which it can switch off. It spits "
             "acid first and bites afterwards. The same acid is a balm to its own kind, whose wounds close "
             "within seconds.##Every Clopant in the universe seems to belong to one colony. We have not "
             "found the queen, and we are not looking."}};

// Both moves do the same harm and share a sprite; they differ in shape and reach. The column is
// the first entry of the combo, and the charge covers three widths of a body 100 wide, which makes
// 300. It turns by 320 a second where most rows have 480, so a half turn takes it a little over
// half a second.
constexpr Species kCrabma{
    .kind = CreatureKind::Crabma, .index = BioKind::Crabma, .scanAchievement = Achievement::ScanCrabma,
    .body = spr_Crabma, .width = 100, .carcass = spr_CrabmaParts, .bloodColor = kDarkRed,
    .walk = {0, 1, 2, 1, 3, 4, 5, 4}, .cries = {snd_CrabmaCalm, snd_CrabmaHostile},
    .tier = 3, .maxHp = 180, .armor = 50, .resist = {.fire = 50},
    .conduct = Action::Wanderer, .hunger = 1, .rest = Rest::Day,
    .speed = 200, .turn = 320, .perception = 3,
    .moves = {
        {.kind = Column, .windUp = 24, .cooldown = 12, .harm = {.dmg = 45, .stun = 45},
         .sprite = spr_CrabmaAttack},
        {.kind = Charge, .range = Widths(3), .windUp = 24, .cooldown = 12, .harm = {.dmg = 45, .stun = 45},
         .sprite = spr_CrabmaAttack}},
    .combo = {0, 1},
    .name = "Crabma", .picture = spr_CrabmaTOP, .habitats = "Lava and desert.",
    .lore = {"A crab that moults by wading into lava and letting the new shell cool. It sleeps through the "
             "day and wakes in a fury, which it keeps up until the next dawn.##The shell shrugs off fire "
             "and most bullets, and a blow of the claw leaves you standing there thinking about it."}};

constexpr Species kDumart{
    .kind = CreatureKind::Dumart, .index = BioKind::Dumart, .scanAchievement = Achievement::ScanDumart,
    .body = spr_Dumart, .width = 200, .carcass = spr_DumartParts, .bloodColor = kDarkRed,
    .walk = {0, 1, 2, 1, 3, 4, 5, 4}, .cries = {snd_DumartCalm, snd_DumartHostile},
    .tier = 4, .maxHp = 1080,
    .conduct = Action::Territorial, .hunger = 0, .rest = Rest::Night,
    .speed = 150, .turn = 160, .perception = 5, .viewAngle = 180,
    .moves = {
        {.kind = Cone, .range = Widths(1), .windUp = 12, .cooldown = 6, .harm = {.dmg = 135},
         .sprite = spr_DumartAttack},
        {.kind = Cone, .range = Widths(1), .windUp = 12, .cooldown = 6, .harm = {.dmg = 135},
         .sprite = spr_DumartAttack2},
        {.kind = Charge, .range = Widths(4), .windUp = 12, .cooldown = 6, .harm = {.dmg = 35, .stun = 100},
         .breadth = 0.6, .sprite = spr_DumartStun}},
    .combo = {0, 0, 1, 1, 2},
    .name = "Dumart", .picture = spr_DumartTOP, .habitats = "Arid and jungle.",
    .lore = {"A tusked hill of muscle, with a brain so small and so bewildered that the bewilderment leaks. "
             "Predators that come close forget whose side they are on.##It has never needed armour. It "
             "claims a patch of ground, forgets why, and defends it to the death. It turns slowly: be where "
             "the tusks are not."}};

// Fire stands under both resist and weakness. TakeDefences copies them to separate fields,
// fireResist and fireWeakness, so neither replaces the other. The combo begins with move 1, the
// cone, whose length of 0.7 widths is 70 for a body 100 wide, and follows with the jump. Blinking
// is not part of the row: the class obj_Frock switches it on.
constexpr Species kFrock{
    .kind = CreatureKind::Frock, .index = BioKind::Frock, .scanAchievement = Achievement::ScanFrock,
    .body = spr_Frock, .width = 100, .carcass = spr_FrockParts, .bloodColor = kRed,
    .walk = {0, 1, 2, 1, 3, 4, 5, 4}, .cries = {snd_FrockCalm, snd_FrockHostile},
    .tier = 3, .maxHp = 45,
    .armor = 2, .resist = {.fire = 10, .ice = 10, .elec = 10}, .weakness = {.fire = 2},
    .conduct = Action::Ambusher, .hunger = 1, .rest = Rest::Day,
    .speed = 200, .turn = 480, .perception = 3,
    .moves = {
        {.kind = Jump, .range = Pixels(200), .windUp = 24, .cooldown = 12, .harm = {.dmg = 20, .stun = 10},
         .sprite = spr_FrockAttack},
        {.kind = Cone, .windUp = 24, .cooldown = 12, .harm = {.dmg = 20, .stun = 10},
         .length = Widths(0.7), .sprite = spr_FrockAttack}},
    .combo = {1, 0},
    .name = "Frock", .picture = spr_FrockTOP, .habitats = "All.",
    .lore = {"A horned frog that once jumped so hard that it skipped the middle of the jump, and has passed "
             "the knack on to its young. This is thought to be how it got to every planet.##It waits in "
             "ambush, and blinks away when it is hurt. It needs a few seconds before it can blink again, "
             "and it cannot take much."}};

// The name is only text for the reader, and need not match the kind, by which SpeciesOf finds the
// row. The combo is one jump and then three charges, each with 60 dmg, so a full round comes to
// 240. The jump stuns for 60 and each charge for 20, which puts the longest stun at the opening.
// It has no armour or resistance to go with its 360 hp.
constexpr Species kGorilax{
    .kind = CreatureKind::Gorilax, .index = BioKind::Gorilax, .scanAchievement = Achievement::ScanGorilax,
    .body = spr_Gorilax, .width = 100, .carcass = spr_GorilaxParts, .bloodColor = kPurple,
    .walk = {0, 1, 2, 3}, .cries = {snd_GorilaxCalm, snd_GorilaxHostile},
    .tier = 3, .maxHp = 360,
    .conduct = Action::Territorial, .hunger = 0, .rest = Rest::Night,
    .speed = 200, .turn = 480, .perception = 3,
    .moves = {
        {.kind = Charge, .range = Pixels(300), .windUp = 15.84, .cooldown = 7.92,
         .harm = {.dmg = 60, .stun = 20}, .sprite = spr_GorilaxAttack},
        {.kind = Jump, .range = Pixels(200), .windUp = 24, .cooldown = 12, .harm = {.dmg = 60, .stun = 60},
         .sprite = spr_GorilaxAttack}},
    .combo = {1, 0, 0, 0},
    .name = "Gorilien", .picture = spr_GorilaxTOP, .habitats = "Jungle and arid",
    .lore = {"An ape with four arms: two for climbing, and two for ending arguments. It is a tender parent "
             "and a patient gardener, and you are standing in the garden.##It gives no warning, because it "
             "considers the garden to be the warning. It opens with a leap, then charges until one of you "
             "lies down."}};

// The combo works inward: move 2, a charge over four widths of 150 or 600 in all, then the cone at
// one width, then the column twice. A full round is 405 dmg and 100 iceDmg. The cone has no plain
// dmg, so its harm is the cold and the stun. At tier 4 two of them fill a pack with a danger of 1,
// as 4 falls short of 5 and 8 does not.
constexpr Species kIcety{
    .kind = CreatureKind::Icety, .index = BioKind::Icety, .scanAchievement = Achievement::ScanIcety,
    .body = spr_Icety, .width = 150, .carcass = spr_IcetyParts, .bloodColor = kCyan,
    .walk = {0, 1, 2, 1, 0, 3, 4, 3}, .cries = {snd_IcetyCalm, snd_IcetyHostile},
    .tier = 4, .maxHp = 1080, .armor = 5, .resist = {.ice = 30}, .weakness = {.fire = 2},
    .conduct = Action::Territorial, .hunger = 1, .rest = Rest::Night,
    .speed = 200, .turn = 320, .perception = 2,
    .moves = {
        {.kind = Column, .windUp = 12, .cooldown = 6, .harm = {.dmg = 135}, .sprite = spr_IcetyAttack},
        {.kind = Cone, .range = Widths(1), .windUp = 12, .cooldown = 6, .harm = {.iceDmg = 100, .stun = 35},
         .sprite = spr_IcetyIceAttack},
        {.kind = Charge, .range = Widths(4), .windUp = 12, .cooldown = 6, .harm = {.dmg = 135},
         .sprite = spr_IcetyAttack}},
    .combo = {2, 1, 0, 0},
    .name = "Icety", .picture = spr_IcetyTOP, .habitats = "Ice and lava",
    .lore =
        {"It feeds on heat, and draws it in so greedily that a glacier grows on its back. Some ice worlds "
         "are said to have been quite pleasant before the first pair arrived.##Its breath freezes a suit "
         "solid, and its fists see to the rest. Fire is more than it can swallow at once."}};

// The row leaves trueArmor out, and a value put here would not last, because obj_Bluerry writes
// that field at each step: 20 during an attack and 0 otherwise. Its stealth is set by the class as
// well. The lore has a second entry, which the compile-time check does not look at, as it tests
// the first one alone. At tier 2 three of them fill a pack with a danger of 1.
constexpr Species kBluerry{
    .kind = CreatureKind::Bluerry, .index = BioKind::Bluerry, .scanAchievement = Achievement::ScanBluerry,
    .body = spr_Bluerry, .width = 75, .carcass = spr_BluerryParts, .bloodColor = kBlue,
    .walk = {0, 1, 2, 1, 3, 4, 5, 4}, .cries = {snd_BluerryCalm, snd_BluerryHostile},
    .tier = 2, .maxHp = 30, .resist = {.elec = 10},
    .conduct = Action::Wanderer, .hunger = 0, .rest = Rest::Day,
    .speed = 250, .turn = 480, .perception = 5,
    .moves = {
        {.kind = Circle, .windUp = 24, .cooldown = 12, .harm = {.dmg = 15, .elecDmg = 15}, .assasin = 10,
         .sprite = spr_BluerryAttack}},
    .combo = {0},
    .name = "Bluerry", .picture = spr_BluerryTOP, .habitats = "Desert and lava.",
    .lore = {"It looks like a ripe berry, when it looks like anything. The charge in its skin bends the "
             "light around it, so it drifts about unseen on its tendrils until something warm comes within "
             "reach. The first sting is by far the worst.##The agent who named it also tasted it. We have "
             "his notes up to that point.",
             "Its defence is much higher while it attacks. Fight it from a distance."}};

// The one row that sets flyes, for which TakeHabits halves the body's mass. Its single jump
// reaches 500 pixels, ten times its width, so it can strike from far outside its own size. It has
// 15 hp but still counts as tier 2, so a pack with a danger of 2 needs five of them to reach its
// target of 10.
constexpr Species kMonskito{
    .kind = CreatureKind::Monskito, .index = BioKind::Monskito, .scanAchievement = Achievement::ScanMonskito,
    .body = spr_Monskito, .width = 50, .carcass = spr_MonskitoParts, .bloodColor = kOlive,
    .walk = {1, 2, 1, 0, 1, 3, 4, 5}, .cries = {snd_MonskitoCalm, snd_MonskitoHostile},
    .tier = 2, .maxHp = 15, .armor = 2, .weakness = {.fire = 2},
    .conduct = Action::Wanderer, .hunger = 1, .rest = Rest::None,
    .speed = 250, .turn = 480, .flyes = true, .perception = 3,
    .moves = {
        {.kind = Jump, .range = Pixels(500), .windUp = 15.84, .cooldown = 7.92,
         .harm = {.dmg = 15, .lifeSteal = 10}, .sprite = spr_MonskitoAttack}},
    .combo = {0},
    .name = "Monskito", .picture = spr_MonskitoTOP, .habitats = "Jungle and lava.",
    .lore = {"Life has arisen on ten thousand worlds, in ten thousand different ways, and on every one of "
             "them it has come up with this.##It dives from a long way off, and whatever it drinks mends "
             "its own wounds on the spot. One good swat will do. It is never just one."}};

// Its one move is a column of 4.5 widths, which is 540 for a body 120 wide, and the combo has
// nothing else to turn to. This is the only row with an effectsResist, which stands beside 50
// armour and 50 against each element. The low speed and turn are the other side of that: a half
// turn takes more than a second.
constexpr Species kRockster{
    .kind = CreatureKind::Rockster, .index = BioKind::Rockster, .scanAchievement = Achievement::ScanRockster,
    .body = spr_Rockster, .width = 120, .carcass = spr_RocksterParts, .bloodColor = kGrey,
    .walk = {0, 1, 2, 1, 3, 4, 5, 4}, .cries = {snd_RocksterCalm, snd_RocksterHostile},
    .tier = 4, .maxHp = 540, .armor = 50, .effectsResist = 50, .resist = {.fire = 50, .ice = 50, .elec = 50},
    .conduct = Action::Ambusher, .hunger = 0, .rest = Rest::None,
    .speed = 150, .turn = 160, .perception = 1,
    .moves = {
        {.kind = Column, .range = Widths(4.5), .windUp = 24, .cooldown = 24,
         .harm = {.dmg = 50, .push = 30, .stun = 20}, .sprite = spr_RocksterAttack}},
    .combo = {0},
    .name = "Rockster", .picture = spr_RocksterTOP, .habitats = "Desert and lava.",
    .lore = {"A lobster of living stone, so dense that pebbles roll toward it. It lies still for years, "
             "passing for landscape, while dinner slowly slides its way.##Heat, cold and current mean "
             "little to it, and it strikes much further than it has any right to. Bring something that "
             "pierces armour, and step aside rather than back."}};

// The walk has a single frame because Articulated draws the animal limb by limb and takes no more
// than its size from the body sprite. The attack sprite has to show the whole animal, since it is
// then drawn alone. It regains 3 hp a second as a Clopant does, but with 180 in all it needs a
// minute to heal fully. A bite that lands is 1 dmg and 1 elecDmg.
constexpr Species kScheegle{
    .kind = CreatureKind::Scheegle, .index = BioKind::Scheegle, .scanAchievement = Achievement::ScanScheegle,
    .body = spr_Scheegle, .width = 75, .carcass = spr_ScheegleParts, .bloodColor = kGreen,
    .walk = {0}, .cries = {snd_ScheegleCalm, snd_ScheegleHostile},
    .tier = 3, .maxHp = 180, .hpRegen = 3, .armor = 10, .resist = {.ice = 2, .elec = 10},
    .conduct = Action::Wanderer, .hunger = 1, .rest = Rest::Night,
    .speed = 250, .turn = 480, .perception = 4,
    .moves = {
        {.kind = Jump, .range = Pixels(350), .windUp = 24, .cooldown = 12, .harm = {.dmg = 1, .elecDmg = 1},
         .sprite = spr_ScheegleAttack}},
    .combo = {0},
    .name = "Scheegle", .picture = spr_ScheegleTOP, .habitats = "Desert and jungle.",
    .lore = {"A hooded serpent that lives at several times the usual rate. It heals as you watch, crosses a "
             "dune before its shadow does, and is old in a fortnight.##Its leap is terrifying, and its bite "
             "is a faint tingle. Nothing has ever stayed around long enough to tell it."}};

// The combo starts with move 1, a charge over four widths of 100, or 400, and ends with the swing,
// a cone opened to 135. Both do 45 dmg and 20 stun, so a full round is 90 dmg. Both moves set
// mirror, and they share one attack sprite. The cooldown is half the wind-up in each, 8.4 to 16.8,
// and a change to one alone would break that rhythm.
constexpr Species kShork{
    .kind = CreatureKind::Shork, .index = BioKind::Shork, .scanAchievement = Achievement::ScanShork,
    .body = spr_Shork, .width = 100, .carcass = spr_ShorkParts, .bloodColor = kMagenta,
    .walk = {0, 1, 2, 1, 0, 3, 4, 3}, .cries = {snd_ShorkCalm, snd_ShorkHostile},
    .tier = 3, .maxHp = 360, .armor = 5, .resist = {.fire = 20, .ice = 20}, .weakness = {.elec = 2},
    .conduct = Action::Wanderer, .hunger = 0, .rest = Rest::Night,
    .speed = 200, .turn = 480, .perception = 3,
    .moves = {
        {.kind = Cone, .windUp = 16.8, .cooldown = 8.4, .harm = {.dmg = 45, .stun = 20}, .opening = 135,
         .sprite = spr_ShorkAttack, .mirror = true},
        {.kind = Charge, .range = Widths(4), .windUp = 16.8, .cooldown = 8.4,
         .harm = {.dmg = 45, .stun = 20}, .sprite = spr_ShorkAttack, .mirror = true}},
    .combo = {1, 0},
    .name = "Shork", .picture = spr_ShorkTOP, .habitats = "Ice and Jungle",
    .lore =
        {"When its ocean froze over, the Shork grew legs out of sheer spite. It still believes that it will "
         "drown if it stops moving, and nobody has cared to correct it.##It rushes in, and then swings its "
         "head like the hammer that it is. The salt water in its veins conducts wonderfully."}};

// The one row that sets firstEntry: attackComboIndex starts at 3, and entry 3 of the combo is move
// 1, the stunning column. It has to stay below the combo's length, so shortening the combo means
// changing it too. The four entries together make 30, 215, 215 and 30, or 490 dmg, and the 215 is
// the heaviest single blow in the table. It has no cries, so the field keeps its default.
constexpr Species kTreeman{
    .kind = CreatureKind::Treeman, .index = BioKind::Treeman, .scanAchievement = Achievement::ScanTreeman,
    .body = spr_Treeman, .width = 200, .carcass = spr_TreemanParts, .bloodColor = kOlive,
    .walk = {0, 1, 2, 1, 0, 3, 4, 3},
    .tier = 4, .maxHp = 1080, .armor = 20, .resist = {.elec = 50}, .weakness = {.fire = 2},
    .conduct = Action::Ambusher, .hunger = 0, .rest = Rest::None,
    .speed = 150, .turn = 160, .perception = 2,
    .moves = {
        {.kind = Column, .windUp = 24, .cooldown = 12, .harm = {.dmg = 215}, .sprite = spr_TreemanAttack},
        {.kind = Column, .range = Widths(1), .windUp = 24, .cooldown = 12,
         .harm = {.dmg = 30, .push = 30, .stun = 100}, .sprite = spr_TreemanStun},
        {.kind = Charge, .range = Widths(3), .windUp = 24, .cooldown = 12,
         .harm = {.dmg = 30, .push = 30, .stun = 100}, .sprite = spr_TreemanStun}},
    .combo = {2, 0, 0, 1}, .firstEntry = 3,
    .name = "Treeman", .picture = spr_TreemanTOP, .habitats = "Jungle and ice.",
    .lore = {"A tree that got tired of waiting for things to die near it. It stands among its quieter "
             "relatives until the fertiliser walks by, stuns it with a root and brings a bough down on it. "
             "It sows by explosion.##Lightning has been trying for centuries, without result. Try fire."}};

// Both moves are charges over 1.4 widths, which is 140 for a body 100 wide. The second has no dmg
// and trades it for twice the push and four times the stun of the first, so a full round of the
// combo is 120 dmg, and it ends in a shove. No cries are given here either.
constexpr Species kTurbox{
    .kind = CreatureKind::Turbox, .index = BioKind::Turbox, .scanAchievement = Achievement::ScanTurbox,
    .body = spr_Turbox, .width = 100, .carcass = spr_TurboxParts, .bloodColor = kOrange,
    .walk = {0, 1, 2, 1, 3, 4, 5, 4},
    .tier = 3, .maxHp = 360, .armor = 15, .resist = {.fire = 10}, .weakness = {.ice = 2},
    .conduct = Action::Wanderer, .hunger = 0, .rest = Rest::Night,
    .speed = 150, .turn = 160, .perception = 1,
    .moves = {
        {.kind = Charge, .range = Widths(1.4), .windUp = 24, .cooldown = 12,
         .harm = {.dmg = 60, .push = 15, .stun = 15}, .sprite = spr_TurboxAttack},
        {.kind = Charge, .range = Widths(1.4), .windUp = 24, .cooldown = 12,
         .harm = {.push = 30, .stun = 60}, .sprite = spr_TurboxDodge}},
    .combo = {0, 0, 1},
    .name = "Turbox", .picture = spr_TurboxTOP, .habitats = "Desert and lava.",
    .lore = {"A horned tortoise with a boiler under its shell. It spends all day building up steam, and "
             "lets it go in one short, astonishing lunge. Its cast shells look so lively that predators "
             "stalk them for hours.##Between lunges it is as slow as it looks. Cold puts the boiler out."}};

// The armour of 10 holds just until the first walk or attack, when obj_Voldo::PoseBody writes 30
// or 10 over it; a lasting change belongs there. Dividing by 2.2 makes the two columns faster than
// the charge, with a wind-up of about 10.9 against 24. The combo is a charge and then stun, cut,
// stun, cut, which adds up to 135 dmg. As with the Scheegle, one walking frame is enough.
constexpr Species kVoldo{
    .kind = CreatureKind::Voldo, .index = BioKind::Voldo, .scanAchievement = Achievement::ScanVoldo,
    .body = spr_Voldo, .width = 125, .carcass = spr_VoldoParts, .bloodColor = kMagenta,
    .walk = {0},
    .tier = 3, .maxHp = 270, .armor = 10, .resist = {.fire = 25},
    .conduct = Action::Wanderer, .hunger = 0, .rest = Rest::Night,
    .speed = 250, .turn = 320, .perception = 4,
    .moves = {
        {.kind = Column, .windUp = 24 / 2.2, .cooldown = 12 / 2.2, .harm = {.dmg = 45},
         .sprite = spr_VoldoAttack},
        {.kind = Column, .windUp = 24 / 2.2, .cooldown = 12 / 2.2, .harm = {.push = 45, .stun = 30},
         .sprite = spr_VoldoAttack2},
        {.kind = Charge, .range = Pixels(500), .windUp = 24, .cooldown = 24, .harm = {.dmg = 45},
         .sprite = spr_VoldoAttack2}},
    .combo = {2, 1, 0, 1, 0},
    .name = "Voldo", .picture = spr_VoldoTOP, .habitats = "All",
    .lore =
        {"It has no voice, no nest and no known young. It has two scythes, and it walks toward things. "
         "Other creatures have a special cry for it, which few get to use twice.##On the move it folds its "
         "blades into a shield. It has to open them to strike, and that is the moment to strike back."}};

// Without a name it is left out of the check for a picture and lore. The sprites here are the dark
// ones, and SetLook puts its own choice over them, writing to slots 0 and 1, so both moves have to
// stay. The hunger has to be above 0, or one that is on the ground from the start would take off
// at its first step; StartLanding replaces it with the tier, 4. A full combo is 300 dmg.
constexpr Species kSolargon{
    .kind = CreatureKind::SolargonPlanet, .index = BioKind::Solargon, .scanAchievement = Achievement::ScanSolargon,
    .body = spr_SolargonS, .width = 250, .carcass = spr_SolargonParts, .bloodColor = kRed,
    .walk = {0, 1, 2, 1}, .cries = {snd_SolargonCalm, snd_SolargonHostile},
    .tier = 4, .maxHp = 1080, .hpRegen = 1, .armor = 10, .resist = {.fire = 20, .ice = 20, .elec = 20},
    .conduct = Action::Ambusher, .hunger = 1, .rest = Rest::None,
    .speed = 200, .turn = 480, .perception = 3,
    .moves = {
        {.kind = Charge, .range = Pixels(300), .windUp = 15.84, .cooldown = 7.92,
         .harm = {.dmg = 75, .push = 75, .stun = 25}, .sprite = spr_SolargonTakeOff},
        {.kind = Jump, .range = Pixels(300), .windUp = 12, .cooldown = 24,
         .harm = {.dmg = 75, .push = 75, .stun = 25}, .length = Widths(0.5), .sprite = spr_SolargonTakeOff}},
    .combo = {1, 0, 0, 0}};
// clang-format on

constexpr std::array kSpecies{&kAquark,  &kBoxaur,  &kClopant, &kCrabma,   &kDumart,   &kFrock,
                              &kGorilax, &kIcety,   &kBluerry, &kMonskito, &kRockster, &kScheegle,
                              &kShork,   &kTreeman, &kTurbox,  &kVoldo,    &kSolargon};

// Every species has its body, its carcass and, when the research tells of it, a picture and a description;
// and each is a kind of its own.
constexpr bool EverySpeciesIsWhole() {
  for (const Species* species : kSpecies) {
    // A sprite that was left out of a row tests as false here.
    if (!species->body || !species->carcass) return false;
    // An empty name marks a species with nothing to tell, and excuses it from having a picture and
    // a description.
    if (!species->name.empty() && (!species->picture || species->lore.front().empty())) return false;
    // Each row is held against every other, 17 times 16 comparisons at most, and they cost nothing
    // in play. A shared index would put two species into one faction, because Animal takes its
    // faction from it.
    for (const Species* other : kSpecies) {
      if (other != species && other->index == species->index) return false;
    }
  }
  return true;
}
// A row that breaks these rules stops the build, so the mistake cannot reach a running game as a
// creature without a sprite.
static_assert(EverySpeciesIsWhole());

}  // namespace

// The span looks into constants that live as long as the program, so it may be kept. Its order is
// that of kSpecies.
std::span<const Species* const> AllSpecies() { return kSpecies; }

// A plain search through the table, done whenever an Animal is made. The reference stays valid for
// good, as the rows are constants.
const Species& SpeciesOf(CreatureKind kind) {
  for (const Species* species : kSpecies) {
    if (species->kind == kind) return *species;
  }
  // Reached by kinds that have no row, such as the Soldier that packs can also pick, and by a
  // species whose row was never added to kSpecies. Thrown from within Animal's constructor, it
  // means that no creature is made.
  throw std::invalid_argument("That kind of creature is no animal.");
}

}  // namespace kelvoran
