#include "assets/sprites.h"
#include "creatures/make_creature.h"
#include "creatures/species/solargon_planet.h"
#include "home/research/research_entry.h"
#include "planet/sites/chronian.h"
#include "space/wildlife/leviatron.h"
#include "space/wildlife/solargon.h"

// The droid's field notes on all that lives.
namespace kelvoran {
namespace {

template <CreatureKind kind>
StatSheet CreatureStats() {
  return SpecimenStats(*MakeCreature(kind));
}

StatSheet SolargonStats() {
  const StatSheet flying = StatsOf<obj_Solargon>();
  const StatSheet landed = StatsOf<obj_SolargonPlanet>();
  StatSheet sheet{{"On Space:", ""}};
  sheet.insert(sheet.end(), flying.begin(), flying.end());
  sheet.insert(sheet.end(), {{"", ""}, {"", ""}, {"On Planet:", ""}});
  sheet.insert(sheet.end(), landed.begin(), landed.end());
  return sheet;
}

constexpr ResearchEntry kEntries[] = {
    {.kind = BioKind::Hutant,
     .name = "Hutant",
     .icon = spr_UlvarinFront,
     .upright = true,
     .habitats = "All",
     .lore = {"That is you, boss. The Hutants are what became of a people who set out for the stars and kept "
              "editing themselves on the way, a little for each new world, until the habit was all that they "
              "had in common.##A Hutant body learns from whatever it touches. Steep it in the essence of "
              "another creature and it picks up that creature's best trick, which is why an agent can be "
              "sent across the universe with nothing but a droid and an appetite."}},
    {.kind = BioKind::Chronian,
     .name = "Chronian",
     .icon = spr_ChronianTOP,
     .habitats = "All",
     .stats = StatsOf<obj_Chronian>,
     .lore = {"A small golden people who live slightly ahead of everyone else, by about a second. They laugh "
              "before the joke, duck before the shot, and are the finest pilots ever measured.##They did not "
              "see the Empire coming: a second is not much warning. What is left of their fleet lies "
              "scattered over a thousand worlds, in pods, waiting for someone to knock.",
              "Bring one to the ship and it will fly beside you in space combat. They reward their rescuers "
              "with relics."}},
    {.kind = BioKind::Solargon,
     .name = "Solargon",
     .icon = spr_SolargonTOP,
     .habitats = "All",
     .stats = SolargonStats,
     .lore = {"It hatches in the corona of a sun and sails the light for the rest of its life, on wings "
              "thinner than a breath. Each one stays true to the star that bore it, and shines or darkens as "
              "that star does. Old pilots dip their wings to it. Older pilots do so from further away.",
              "It attacks only when it is hungry. Once the sun of its system is corrupted, it attacks "
              "everything.",
              "It comes down to hunt on the surface of planets, and leaves when it has fed."}},
    {.kind = BioKind::Crabma,
     .name = "Crabma",
     .icon = spr_CrabmaTOP,
     .habitats = "Lava and desert.",
     .stats = CreatureStats<CreatureKind::Crabma>,
     .lore = {"A crab that moults by wading into lava and letting the new shell cool. It sleeps through the "
              "day and wakes in a fury, which it keeps up until the next dawn.##The shell shrugs off fire "
              "and most bullets, and a blow of the claw leaves you standing there thinking about it."}},
    {.kind = BioKind::Dumart,
     .name = "Dumart",
     .icon = spr_DumartTOP,
     .habitats = "Arid and jungle.",
     .stats = CreatureStats<CreatureKind::Dumart>,
     .lore = {"A tusked hill of muscle, with a brain so small and so bewildered that the bewilderment leaks. "
              "Predators that come close forget whose side they are on.##It has never needed armour. It "
              "claims a patch of ground, forgets why, and defends it to the death. It turns slowly: be where "
              "the tusks are not."}},
    {.kind = BioKind::Frock,
     .name = "Frock",
     .icon = spr_FrockTOP,
     .habitats = "All.",
     .stats = CreatureStats<CreatureKind::Frock>,
     .lore = {"A horned frog that once jumped so hard that it skipped the middle of the jump, and has passed "
              "the knack on to its young. This is thought to be how it got to every planet.##It waits in "
              "ambush, and blinks away when it is hurt. It needs a few seconds before it can blink again, "
              "and it cannot take much."}},
    {.kind = BioKind::Gorilax,
     .name = "Gorilien",
     .icon = spr_GorilaxTOP,
     .habitats = "Jungle and arid",
     .stats = CreatureStats<CreatureKind::Gorilax>,
     .lore = {"An ape with four arms: two for climbing, and two for ending arguments. It is a tender parent "
              "and a patient gardener, and you are standing in the garden.##It gives no warning, because it "
              "considers the garden to be the warning. It opens with a leap, then charges until one of you "
              "lies down."}},
    {.kind = BioKind::Icety,
     .name = "Icety",
     .icon = spr_IcetyTOP,
     .habitats = "Ice and lava",
     .stats = CreatureStats<CreatureKind::Icety>,
     .lore =
         {"It feeds on heat, and draws it in so greedily that a glacier grows on its back. Some ice worlds "
          "are said to have been quite pleasant before the first pair arrived.##Its breath freezes a suit "
          "solid, and its fists see to the rest. Fire is more than it can swallow at once."}},
    {.kind = BioKind::Bluerry,
     .name = "Bluerry",
     .icon = spr_BluerryTOP,
     .habitats = "Desert and lava.",
     .stats = CreatureStats<CreatureKind::Bluerry>,
     .lore = {"It looks like a ripe berry, when it looks like anything. The charge in its skin bends the "
              "light around it, so it drifts about unseen on its tendrils until something warm comes within "
              "reach. The first sting is by far the worst.##The agent who named it also tasted it. We have "
              "his notes up to that point.",
              "Its defence is much higher while it attacks. Fight it from a distance."}},
    {.kind = BioKind::Monskito,
     .name = "Monskito",
     .icon = spr_MonskitoTOP,
     .habitats = "Jungle and lava.",
     .stats = CreatureStats<CreatureKind::Monskito>,
     .lore = {"Life has arisen on ten thousand worlds, in ten thousand different ways, and on every one of "
              "them it has come up with this.##It dives from a long way off, and whatever it drinks mends "
              "its own wounds on the spot. One good swat will do. It is never just one."}},
    {.kind = BioKind::Rockster,
     .name = "Rockster",
     .icon = spr_RocksterTOP,
     .habitats = "Desert and lava.",
     .stats = CreatureStats<CreatureKind::Rockster>,
     .lore = {"A lobster of living stone, so dense that pebbles roll toward it. It lies still for years, "
              "passing for landscape, while dinner slowly slides its way.##Heat, cold and current mean "
              "little to it, and it strikes much further than it has any right to. Bring something that "
              "pierces armour, and step aside rather than back."}},
    {.kind = BioKind::Scheegle,
     .name = "Scheegle",
     .icon = spr_ScheegleTOP,
     .habitats = "Desert and jungle.",
     .stats = CreatureStats<CreatureKind::Scheegle>,
     .lore = {"A hooded serpent that lives at several times the usual rate. It heals as you watch, crosses a "
              "dune before its shadow does, and is old in a fortnight.##Its leap is terrifying, and its bite "
              "is a faint tingle. Nothing has ever stayed around long enough to tell it."}},
    {.kind = BioKind::Shork,
     .name = "Shork",
     .icon = spr_ShorkTOP,
     .habitats = "Ice and Jungle",
     .stats = CreatureStats<CreatureKind::Shork>,
     .lore =
         {"When its ocean froze over, the Shork grew legs out of sheer spite. It still believes that it will "
          "drown if it stops moving, and nobody has cared to correct it.##It rushes in, and then swings its "
          "head like the hammer that it is. The salt water in its veins conducts wonderfully."}},
    {.kind = BioKind::Treeman,
     .name = "Treeman",
     .icon = spr_TreemanTOP,
     .habitats = "Jungle and ice.",
     .stats = CreatureStats<CreatureKind::Treeman>,
     .lore = {"A tree that got tired of waiting for things to die near it. It stands among its quieter "
              "relatives until the fertiliser walks by, stuns it with a root and brings a bough down on it. "
              "It sows by explosion.##Lightning has been trying for centuries, without result. Try fire."}},
    {.kind = BioKind::Turbox,
     .name = "Turbox",
     .icon = spr_TurboxTOP,
     .habitats = "Desert and lava.",
     .stats = CreatureStats<CreatureKind::Turbox>,
     .lore = {"A horned tortoise with a boiler under its shell. It spends all day building up steam, and "
              "lets it go in one short, astonishing lunge. Its cast shells look so lively that predators "
              "stalk them for hours.##Between lunges it is as slow as it looks. Cold puts the boiler out."}},
    {.kind = BioKind::Voldo,
     .name = "Voldo",
     .icon = spr_VoldoTOP,
     .habitats = "All",
     .stats = CreatureStats<CreatureKind::Voldo>,
     .lore =
         {"It has no voice, no nest and no known young. It has two scythes, and it walks toward things. "
          "Other creatures have a special cry for it, which few get to use twice.##On the move it folds its "
          "blades into a shield. It has to open them to strike, and that is the moment to strike back."}},
    {.kind = BioKind::Boxaur,
     .name = "Boxaur",
     .icon = spr_BoxaurTOP,
     .habitats = "Lava and desert.",
     .stats = CreatureStats<CreatureKind::Boxaur>,
     .lore = {"A saurian prizefighter with a flint club for a tail. Every Boxaur fights by the same routine, "
              "handed down unchanged for a million years: two jabs, two rushes, and then the tail, in a "
              "shower of sparks.##Learn to count to five. Being cold-blooded, it takes ice very badly."}},
    {.kind = BioKind::Clopant,
     .name = "Clopant",
     .icon = spr_ClopantTOP,
     .habitats = "All.",
     .stats = CreatureStats<CreatureKind::Clopant>,
     .lore = {"An ant the size of a dog, named for the sound of its feet, which it can switch off. It spits "
              "acid first and bites afterwards. The same acid is a balm to its own kind, whose wounds close "
              "within seconds.##Every Clopant in the universe seems to belong to one colony. We have not "
              "found the queen, and we are not looking."}},
    {.kind = BioKind::Aquark,
     .name = "Aquark",
     .icon = spr_AquarkTOP,
     .habitats = "Ice and jungle.",
     .stats = CreatureStats<CreatureKind::Aquark>,
     .lore = {"A tentacled ray that swims through the damp in the air, and has never settled which state of "
              "matter it is in. Its touch burns, freezes and shocks, all at once.##It is gentle as long as "
              "you keep out of its pool, which is invisible. Much of any blow passes straight through it, "
              "but fire makes it boil."}},
    {.kind = BioKind::Leviatron,
     .name = "Leviatron",
     .icon = spr_Leviatron,
     .habitats = "Space",
     .stats = StatsOf<obj_Leviatron>,
     .lore =
         {"It swims a little way under space, as a whale swims under a boat, and it was old when the suns "
          "were lit. Its song can be heard in a vacuum. It bears nobody any ill will: it is only tidying up.",
          "It comes to places where a lot of ship scrap is floating.",
          "It consumes everything that is not alive, so pick up your loot first.",
          "Its waves repel almost everything, even lasers. They do not stop Eraser weapons."}},
    {.kind = BioKind::SolarCrystal,
     .name = "Solar Crystal",
     .icon = spr_CrystalIcon,
     .upright = true,
     .animated = true,
     .habitats = "All",
     .lore = {"Sunlight that fell on one spot for so long that it set. It fuels every warp and pays for "
              "everything else, and it is filed here among the living because it grows, and because it "
              "remembers whatever its light has touched.",
              "Anything that dies near it rises again as a haunted spirit.",
              "Those spirits vanish when their crystal is destroyed."}},
};

// Nothing is told of the Empire's soldiers or of the Rodideroz.
constexpr BioKind kWithoutEntry[] = {BioKind::Blank1, BioKind::Soldier, BioKind::Blank21, BioKind::Rodideroz};
static_assert(CoversEveryKind(kEntries, kWithoutEntry, kBioKinds));

}  // namespace

std::span<const ResearchEntry> BioEntries() { return kEntries; }

}  // namespace kelvoran
