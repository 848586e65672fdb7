/*
 * Holds the research entries for the tech kinds as one constant table and hands it out through
 * TechEntries. Each row joins a kind to its name, icon and lore, and all but rUrivo also name a
 * function that produces a stat sheet. Because the table stores functions and not sheets, no ship
 * or machine has to be built to set the table up; a specimen is made when the function is called.
 * The table is checked against the list of kinds while compiling, so a mismatch stops the build
 * and not the game.
 */
#include "assets/sprites.h"
#include "creatures/army/troopers.h"
#include "home/research/research_entry.h"
#include "planet/sites/antenna.h"
#include "planet/sites/auto_turret.h"
#include "planet/sites/escape_pod.h"
#include "space/bodies/satellite.h"
#include "space/fields/space_mine.h"
#include "space/ships/enemy_ship.h"
#include "space/ships/ship_kinds.h"

// The droid's field notes on all that is built.
namespace kelvoran {
namespace {

// Makes a function without parameters for each ship kind, so that it fits the .stats field, which
// has no way to pass a kind along. ShipStats<ShipKind::Shark> and ShipStats<ShipKind::Titan> are
// two separate functions. The ships come from MakeShip with a ShipKind; entries whose specimen is
// a class of its own, such as the mine or the antenna, use StatsOf with that class instead. A new
// ship therefore needs just its ShipKind named in its row.
template <ShipKind kind>
StatSheet ShipStats() {
  // The result of MakeShip is a temporary that lasts until the end of this full expression, so it
  // is still there while SpecimenStats reads the ship. The returned sheet holds strings of its own
  // and does not refer back to the ship. Each call makes a new one, so callers that need the sheet
  // often should keep it, as ResearchPage does.
  return SpecimenStats(*MakeShip(kind));
}

// Mind the commas in the lore. Neighbouring string literals are joined into one piece, and a comma
// starts the next, so a comma left out silently merges two pieces and shifts those after it.
// rUrivo has six pieces, Zero has two and Shark has one. In rUrivo's text {0} and {1} are slots,
// but "10 base plus 10 per minute" is plain text and must be changed by hand if that price
// changes. .kind ties a row to its progress, so a row may be moved but must keep its kind.
constexpr ResearchEntry kEntries[] = {
    {.kind = TechKind::rUrivo,
     .name = "rUrivo",
     .icon = spr_rUrivo,
     .upright = true,
     .animated = true,
     .lore =
         {"rUrivo (TM) Deep Space Companion#Another faithful friend from ULVARIN Corp.#\"You will never die "
          "alone.\"#This side up. Contains no parts that you would understand.",
          "Fitted as standard with powerful scanners, hacking tools, shield boosters and a tractor beam.",
          "Holds the door to your own home dimension, with its workshop, laboratory and mapping station. It "
          "synchronises with every wormhole that you enter, and the mapping station can warp you back there "
          "for {0} crystal (10 base plus 10 per minute). If you hold at least {1} crystal, it also warps you "
          "home when your death is imminent.",
          "ULVARIN is not liable for any limbs, memories or years that are mislaid in transit.",
          "The person who comes out of an emergency warp is, for all legal purposes, you.",
          "Any affection that the droid shows is a feature. Any that you feel for it voids the warranty."}},
    {.kind = TechKind::Trident,
     .name = "Trident",
     .icon = spr_ShipTridentTOP,
     .stats = ShipStats<ShipKind::Trident>,
     .lore = {"Three barrels, and a warp coil that was fitted the wrong way round. Every few seconds it "
              "hiccups forward through space, and by the time the fault was found the pilots refused to have "
              "it mended.##It is on you sooner than you think, and sprays everything at close range. From "
              "further off, most of the spray goes by."}},
    {.kind = TechKind::Shark,
     .name = "Shark",
     .icon = spr_ShipSharkTOP,
     .stats = ShipStats<ShipKind::Shark>,
     .lore = {"The Empire's first answer to every question, stamped from a single sheet and flown by whoever "
              "failed the latest exam. It is quick, it is thin, and it only bites straight ahead.##One Shark "
              "is scrap on its way to you. There is seldom one."}},
    {.kind = TechKind::Blade,
     .name = "Blade",
     .icon = spr_ShipBladeTOP,
     .stats = ShipStats<ShipKind::Blade>,
     .lore = {"A shipbreaker's cutting torch with a seat behind it. It was put into service when somebody "
              "noticed that the ships need not be abandoned first.##Its beam is short and never misses, but "
              "it turns in a wide arc. Do not let it get on your tail."}},
    {.kind = TechKind::Mine,
     .name = "Mine",
     .icon = spr_Mine,
     .stats = StatsOf<obj_SpaceMine>,
     .lore = {"The Empire's way of saying that a place is taken. Mines are sown by the thousand, and the "
              "maps of the fields are kept so secret that the Empire has lost them.##Each has one thought in "
              "its life, and has been looking forward to it for years."}},
    {.kind = TechKind::Falcon,
     .name = "Falcon",
     .icon = spr_ShipFalconTOP,
     .stats = ShipStats<ShipKind::Falcon>,
     .lore =
         {"An admiral's flagship, with a ballroom, an aviary, and missile batteries on three sides so that "
          "the admiral need never turn round. The shield alone draws more power than most colonies.##It has "
          "no blind spot, and its missiles follow you. If you must fight one, have a way home."}},
    {.kind = TechKind::Titan,
     .name = "Titan",
     .icon = spr_ShipTitanTOP,
     .stats = ShipStats<ShipKind::Titan>,
     .lore =
         {"A siege gun, and as much ship as it takes to hold one. It was designed to knock on the doors of "
          "planets, and it makes no allowance for smaller targets.##Its shells burst wide, and its missiles "
          "stun you for the next shell. All of them point forward, and it is slow to come about."}},
    {.kind = TechKind::Ghost,
     .name = "Ghost",
     .icon = spr_ShipGhostTOP,
     .stats = ShipStats<ShipKind::Ghost>,
     .lore =
         {"The ship of the Empire's secret police. Officially there is no such thing, and the hull does its "
          "best to agree. It sees in all directions, trails its suspect unseen, and sends a homing missile "
          "by way of a summons.##It wears next to no armour. The hard part is knowing where to shoot."}},
    {.kind = TechKind::Zero,
     .name = "Zero",
     .icon = spr_ShipZeroTOP,
     .stats = ShipStats<ShipKind::Zero>,
     .lore =
         {"An engine, a bomb, and just enough mind to introduce the one to you. It is named for the number "
          "of times that it is expected to land.##The Empire's records show no complaints about the design.",
          "It can be made to crash into other ships."}},
    {.kind = TechKind::Trek,
     .name = "Trek",
     .icon = spr_ShipTrekTOP,
     .stats = ShipStats<ShipKind::Trek>,
     .lore = {"Built for a long voyage of peaceful discovery, and requisitioned on the launch pad. Its "
              "laboratories now serve to keep the rest of the squadron in the fight, and its holds carry the "
              "Empire's treasure.",
              "It supports the other ships, and it is nimble. Destroy it first."}},
    {.kind = TechKind::Satellite,
     .name = "Satellite",
     .icon = spr_Satellite,
     .stats = StatsOf<obj_Satellite>,
     .lore = {"The first thing that the Empire brings to a system, ahead even of the taxes. It circles the "
              "sun, listens to everything, and sings the anthem on every frequency at once.",
              "It jams long-range sensors, and it calls the Empire's army when an Empire ship in its system "
              "is attacked.",
              "",
              "Destroying it puts an end to both. Hacking it does too, and also shows the system's hidden "
              "treasures."}},
    {.kind = TechKind::Antenna,
     .name = "Antenna",
     .icon = spr_AntennaFull,
     .stats = StatsOf<obj_Antenna>,
     .lore = {"Under imperial law, a planet belongs to whoever has a dish on it. Most stations were dropped "
              "from orbit and have not been visited since. They still report every hour, and they still have "
              "the password that they left the factory with.",
              "It jams the GPS on its planet. Destroying it stops the jamming. Hacking it does too, and also "
              "shows hidden treasures and the ship convoys in the system."}},
    {.kind = TechKind::SupportRobot,
     .name = "Support Robot",
     .icon = spr_SupportRobotTop,
     .stats = StatsOf<obj_PlanetSupportRobot>,
     .lore = {"The Empire's fast-response troops. They hang folded in a warehouse between dimensions until "
              "an antenna sends a distress signal, and then warp in, already firing.##They were sold as "
              "technical support, and it is true that nobody has ever reported the same problem twice.",
              "Destroy enough of them on one planet, and the Empire's army will warp in and bombard the "
              "surface."}},
    {.kind = TechKind::Turret,
     .name = "Turret",
     .icon = spr_TurretFull,
     .stats = StatsOf<obj_AutoTurret>,
     .lore = {"A sentry that never sleeps, never deserts and never asks to be paid, which makes it the most "
              "decorated soldier in the Empire.##It is meant to challenge a stranger three times before it "
              "fires. To save time, it now does so afterwards."}},
    {.kind = TechKind::ScapePod,
     .name = "Scape Pod",
     .icon = spr_EscapePod,
     .stats = StatsOf<obj_PlanetEscapePod>,
     .lore = {"One seat, one beacon and one very long sleep. The lock is made to keep out anything that a "
              "wild planet can send against it, and so it keeps out rescuers as well.##There are tally marks "
              "on the inside of the glass.",
              "Hacking it frees whoever is inside and brings them to your ship. A failed hack kills them."}},
};

// Nothing is told of the Mec Soldier or of the Rodideroz' ships.
constexpr TechKind kWithoutEntry[] = {TechKind::Blank0,     TechKind::Blank2,   TechKind::Blank3,
                                      TechKind::MecSoldier, TechKind::Herald,   TechKind::Harvester,
                                      TechKind::Hulk,       TechKind::Unfading, TechKind::Blank22};
// Fifteen kinds have an entry and nine are listed as going without, 24 together. A new TechKind
// belongs in one of the two lists, and a kind that gains an entry has to leave kWithoutEntry. The
// check can run at compile time only because both arrays are constexpr, so whatever is put in a
// row must be a constant expression too.
static_assert(CoversEveryKind(kEntries, kWithoutEntry, kTechKinds));

}  // namespace

// The span refers to the table itself, which lasts as long as the program. ResearchIcon keeps a
// reference to its entry and ResearchPage a pointer, and for these rows neither can dangle. The
// elements come in the order of the table. A position in the span need not be the index of a
// TechKind, since the kinds in kWithoutEntry have no element, so look up progress by the entry's
// kind.
std::span<const ResearchEntry> TechEntries() { return kEntries; }

}  // namespace kelvoran
