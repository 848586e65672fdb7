/*
 * Puts together the list of creatures that the research screen can show. Kinds with hand-written
 * entries come from a constant table, and the rest are made from the named rows of the species
 * list; both go into one vector, sorted by kind. BioEntries builds that vector on its first call
 * and hands out a view of it from then on. Stat sheets are not worked out here: an entry carries
 * either a function or a creature kind, from which SheetOf makes the sheet when it is asked for.
 */
#include <algorithm>
#include <vector>

#include "assets/sprites.h"
#include "creatures/species/solargon_planet.h"
#include "creatures/species/species.h"
#include "home/research/research_entry.h"
#include "planet/sites/chronian.h"
#include "space/wildlife/leviatron.h"
#include "space/wildlife/solargon.h"

// The droid's field notes on all that lives. Those on the planets' species are in their rows.
namespace kelvoran {
namespace {

// Solargon has two actors, one for flight and one for the ground, so its sheet joins both under
// headings. Both specimens are made anew on each call, so the figures follow the play mode of the
// moment. With 5 rows for flight and 4 for the ground it has 1 + 5 + 3 + 4 = 13 rows.
StatSheet SolargonStats() {
  const StatSheet flying = StatsOf<obj_Solargon>();
  const StatSheet landed = StatsOf<obj_SolargonPlanet>();
  StatSheet sheet{{"On Space:", ""}};
  sheet.insert(sheet.end(), flying.begin(), flying.end());
  sheet.insert(sheet.end(), {{"", ""}, {"", ""}, {"On Planet:", ""}});
  sheet.insert(sheet.end(), landed.begin(), landed.end());
  return sheet;
}

// The order of the rows is free, since GatherEntries sorts them. In `lore` a comma begins a new
// finding, while literals without one between them join into a single text, so a lost comma merges
// two findings and shifts the levels of those after it. Leviatron's third finding, for one, shows
// from level 3.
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

// Stops the build if a row of this table lacks its name, picture or description. Entries made from
// species are gathered at run time and do not pass through this check.
static_assert(std::ranges::all_of(kEntries, IsWhole));

// Sets `specimen` and leaves `stats` null, so SheetOf makes the creature itself. The name is held
// as a view, so the species' text must last as long as the list does.
ResearchEntry EntryOf(const Species& species) {
  return {.kind = species.index,
          .name = species.name,
          .icon = species.picture,
          .habitats = species.habitats,
          .specimen = species.kind,
          .lore = species.lore};
}

// A species without a name gets no entry, and so can never become an icon in the grid.
std::vector<ResearchEntry> GatherEntries() {
  std::vector<ResearchEntry> entries(std::begin(kEntries), std::end(kEntries));
  for (const Species* species : AllSpecies()) {
    if (!species->name.empty()) entries.push_back(EntryOf(*species));
  }
  // The index alone is enough to sort by, as all the entries are creatures. Were two to share an
  // index, the one from the table would stay ahead, because it was put in first and the sort is
  // stable.
  std::ranges::stable_sort(entries, {}, [](const ResearchEntry& entry) { return entry.kind.index; });
  return entries;
}

}  // namespace

std::span<const ResearchEntry> BioEntries() {
  // Built at the first call rather than at program start, and never changed after, so the spans
  // handed out stay valid while the program runs.
  static const std::vector<ResearchEntry> entries = GatherEntries();
  return entries;
}

}  // namespace kelvoran
