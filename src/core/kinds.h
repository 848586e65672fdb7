#pragma once

// The kinds of things that the game tells apart by their number. Every number here is stored in the saves or
// names an object in the spawn tables, so no kind may move: a new one goes at the end of its list.
namespace kelvoran {

enum class ResearchType { Bio, Tech };

// What the research knows of all that lives. A species' kind is also its faction and its row of the talk
// table, so every species is on its own side. A blank is a number that nothing carries; it is stored all the
// same.
enum class BioKind {
  Hutant,  // the player's own
  Blank1,
  Chronian,
  Solargon,
  Crabma,
  Dumart,
  Frock,
  Gorilax,
  Icety,
  Bluerry,
  Monskito,
  Rockster,
  Scheegle,
  Shork,
  Soldier,  // the Empire's, and so the Empire's talk
  Treeman,
  Turbox,
  Voldo,
  Boxaur,
  Clopant,
  Aquark,
  Blank21,  // it opens Haunt, though nothing alive carries it
  Leviatron,
  SolarCrystal,
  Rodideroz,
};
inline constexpr BioKind kLastBioKind = BioKind::Rodideroz;

// What the research knows of all that is built.
enum class TechKind {
  Blank0,
  rUrivo,
  Blank2,
  Blank3,
  Trident,
  Shark,
  Blade,
  Mine,
  Falcon,
  Titan,
  Ghost,
  Zero,
  Trek,
  Satellite,
  Antenna,
  SupportRobot,
  MecSoldier,
  Herald,
  Harvester,
  Hulk,
  Unfading,
  Turret,
  Blank22,  // known from the start, like the droid, and shown nowhere
  ScapePod,
};
inline constexpr TechKind kLastTechKind = TechKind::ScapePod;

constexpr int Index(BioKind kind) { return static_cast<int>(kind); }
constexpr int Index(TechKind kind) { return static_cast<int>(kind); }

inline constexpr int kBioKinds = Index(kLastBioKind) + 1;
inline constexpr int kTechKinds = Index(kLastTechKind) + 1;

// A kind of either list: which list, and its number there.
struct ResearchKind {
  constexpr ResearchKind(BioKind kind) : type(ResearchType::Bio), index(Index(kind)) {}
  constexpr ResearchKind(TechKind kind) : type(ResearchType::Tech), index(Index(kind)) {}
  constexpr ResearchKind(ResearchType type, int index) : type(type), index(index) {}

  constexpr bool operator==(const ResearchKind&) const = default;

  ResearchType type;
  int index;
};

// Whatever can be made on a planet by its kind alone. The numbers are object numbers, which the spawn tables
// use.
enum class CreatureKind {
  Aquark = 31,
  Boxaur,
  Clopant,
  ClopAntSpit,
  ClopAntGoo,
  ClopantEgg,
  Chronian,
  Crabma,
  Dumart,
  Frock,
  Gorilax,
  Icety,
  Bluerry,
  Monskito,
  Rockster,
  Scheegle,
  ShorkBoss,
  Shork,
  Soldier,
  EliteSoldier,
  Treeman,
  Turbox,
  Voldo,
  Rodideroz,
  SolargonPlanet,
  PlanetEnemy,
  PlanetSupportRobot,
  GiantRobot,
};

}  // namespace kelvoran
