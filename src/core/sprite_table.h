/*
 * Gives each picture from the sprite assets a second name, grouped by the kind of thing that it
 * shows. There are no functions and no state here: a constant is fixed at compile time from its
 * spr_ asset, so code that uses it need not name the asset, and another picture can be put in its
 * place by changing one line. Being constexpr, the constants are ready before any start-up code
 * runs. Being inline, each is one object however many .cpp files include the table.
 */
#pragma once

#include "assets/sprites.h"

// The picture of each creature, prop and piece of gear. Like the assets' own header, include this only in
// .cpp files.
namespace kelvoran {

// Player, droid, shield.
inline constexpr engine::Sprite SprChar = spr_Char;
// The droid comes in three pieces, body, head and antenna. The table holds neither their offsets
// from one another nor the order in which to draw them.
inline constexpr engine::Sprite SprrUrivoBody = spr_rUrivoBody;
inline constexpr engine::Sprite SprrUrivoHead = spr_rUrivoHead;
inline constexpr engine::Sprite SprrUrivoAntenna = spr_rUrivoAntenna;
inline constexpr engine::Sprite SprEnergyShield = spr_EnergyShield;

// Planet creatures.
inline constexpr engine::Sprite SprAquark = spr_Aquark;
// An attack is a picture of its own, not a part of the base one, so size and origin may change
// when a creature switches between them. Read both from the picture in use.
inline constexpr engine::Sprite SprAquarkAttack = spr_AquarkAttack;
// Each creature of this group, down to Rodideroz, has an entry that ends in Parts.
inline constexpr engine::Sprite SprAquarkParts = spr_AquarkParts;
inline constexpr engine::Sprite SprBluerry = spr_Bluerry;
inline constexpr engine::Sprite SprBluerryAttack = spr_BluerryAttack;
inline constexpr engine::Sprite SprBluerryParts = spr_BluerryParts;
inline constexpr engine::Sprite SprBoxaur = spr_Boxaur;
inline constexpr engine::Sprite SprBoxaurAttack = spr_BoxaurAttack;
// A second attack takes the suffix 2, while the first has no number. Among the planet creatures
// just Boxaur, Dumart and Voldo have one.
inline constexpr engine::Sprite SprBoxaurAttack2 = spr_BoxaurAttack2;
inline constexpr engine::Sprite SprBoxaurTaleAttack = spr_BoxaurTaleAttack;
inline constexpr engine::Sprite SprBoxaurParts = spr_BoxaurParts;
inline constexpr engine::Sprite SprClopant = spr_Clopant;
inline constexpr engine::Sprite SprClopantAttack = spr_ClopantAttack;
// Egg, goo and spit are tied to Clopant by their names alone. No other creature here has entries
// with these suffixes.
inline constexpr engine::Sprite SprClopantEgg = spr_ClopantEgg;
inline constexpr engine::Sprite SprClopantGoo = spr_ClopantGoo;
inline constexpr engine::Sprite SprClopantSpit = spr_ClopantSpit;
inline constexpr engine::Sprite SprClopantParts = spr_ClopantParts;
inline constexpr engine::Sprite SprCrabma = spr_Crabma;
inline constexpr engine::Sprite SprCrabmaAttack = spr_CrabmaAttack;
inline constexpr engine::Sprite SprCrabmaParts = spr_CrabmaParts;
inline constexpr engine::Sprite SprDumart = spr_Dumart;
inline constexpr engine::Sprite SprDumartAttack = spr_DumartAttack;
inline constexpr engine::Sprite SprDumartAttack2 = spr_DumartAttack2;
// Just Dumart and Treeman have a stun picture, so code shared by the creatures cannot count on one
// for each.
inline constexpr engine::Sprite SprDumartStun = spr_DumartStun;
inline constexpr engine::Sprite SprDumartParts = spr_DumartParts;
inline constexpr engine::Sprite SprFrock = spr_Frock;
inline constexpr engine::Sprite SprFrockAttack = spr_FrockAttack;
inline constexpr engine::Sprite SprFrockParts = spr_FrockParts;
inline constexpr engine::Sprite SprGorilax = spr_Gorilax;
inline constexpr engine::Sprite SprGorilaxAttack = spr_GorilaxAttack;
inline constexpr engine::Sprite SprGorilaxParts = spr_GorilaxParts;
inline constexpr engine::Sprite SprIcety = spr_Icety;
inline constexpr engine::Sprite SprIcetyAttack = spr_IcetyAttack;
// This further attack has a name of its own instead of the suffix 2, as has SprBoxaurTaleAttack.
inline constexpr engine::Sprite SprIcetyIceAttack = spr_IcetyIceAttack;
inline constexpr engine::Sprite SprIcetyParts = spr_IcetyParts;
inline constexpr engine::Sprite SprMonskito = spr_Monskito;
inline constexpr engine::Sprite SprMonskitoAttack = spr_MonskitoAttack;
inline constexpr engine::Sprite SprMonskitoParts = spr_MonskitoParts;
inline constexpr engine::Sprite SprRockster = spr_Rockster;
inline constexpr engine::Sprite SprRocksterAttack = spr_RocksterAttack;
inline constexpr engine::Sprite SprRocksterParts = spr_RocksterParts;
inline constexpr engine::Sprite SprScheegle = spr_Scheegle;
// Besides the base picture Scheegle has single pieces: tale, chest, head and arm. Voldo's pieces
// are head, arm, chest and leg, so code written for one set does not fit the other.
inline constexpr engine::Sprite SprScheegleTale = spr_ScheegleTale;
inline constexpr engine::Sprite SprScheegleAttack = spr_ScheegleAttack;
inline constexpr engine::Sprite SprScheegleChest = spr_ScheegleChest;
inline constexpr engine::Sprite SprScheegleHead = spr_ScheegleHead;
inline constexpr engine::Sprite SprScheegleArm = spr_ScheegleArm;
inline constexpr engine::Sprite SprScheegleParts = spr_ScheegleParts;
inline constexpr engine::Sprite SprShork = spr_Shork;
inline constexpr engine::Sprite SprShorkAttack = spr_ShorkAttack;
inline constexpr engine::Sprite SprShorkParts = spr_ShorkParts;
inline constexpr engine::Sprite SprTreeman = spr_Treeman;
inline constexpr engine::Sprite SprTreemanAttack = spr_TreemanAttack;
inline constexpr engine::Sprite SprTreemanStun = spr_TreemanStun;
inline constexpr engine::Sprite SprTreemanParts = spr_TreemanParts;
inline constexpr engine::Sprite SprTurbox = spr_Turbox;
inline constexpr engine::Sprite SprTurboxAttack = spr_TurboxAttack;
// The dodge picture is Turbox's alone.
inline constexpr engine::Sprite SprTurboxDodge = spr_TurboxDodge;
inline constexpr engine::Sprite SprTurboxParts = spr_TurboxParts;
inline constexpr engine::Sprite SprVoldo = spr_Voldo;
inline constexpr engine::Sprite SprVoldoHead = spr_VoldoHead;
inline constexpr engine::Sprite SprVoldoArm = spr_VoldoArm;
inline constexpr engine::Sprite SprVoldoChest = spr_VoldoChest;
inline constexpr engine::Sprite SprVoldoLeg = spr_VoldoLeg;
inline constexpr engine::Sprite SprVoldoAttack = spr_VoldoAttack;
inline constexpr engine::Sprite SprVoldoAttack2 = spr_VoldoAttack2;
inline constexpr engine::Sprite SprVoldoParts = spr_VoldoParts;
// Chronian and Rodideroz have a base picture and parts but no attack picture, so code that handles
// all creatures alike needs a case for them.
inline constexpr engine::Sprite SprChronian = spr_Chronian;
inline constexpr engine::Sprite SprChronianParts = spr_ChronianParts;
inline constexpr engine::Sprite SprRodideroz = spr_Rodideroz;
inline constexpr engine::Sprite SprRodiderozParts = spr_RodiderozParts;

// Solargon.
inline constexpr engine::Sprite SprSolargon = spr_SolargonS;
// The three flight pictures stand beside the base one above, whose asset is the only one in the
// table with a name that differs from its constant's after the prefix.
inline constexpr engine::Sprite SprSolargonTakeOff = spr_SolargonTakeOff;
inline constexpr engine::Sprite SprSolargonLanding = spr_SolargonLanding;
inline constexpr engine::Sprite SprSolargonFlying = spr_SolargonFlying;
inline constexpr engine::Sprite SprSolargonParts = spr_SolargonParts;

// The Empire's soldiers.
inline constexpr engine::Sprite SprSoldier = spr_Soldier;
// The plain soldier has just a base picture and parts; the attack pictures below belong to the
// elite one.
inline constexpr engine::Sprite SprSoldierParts = spr_SoldierParts;
inline constexpr engine::Sprite SprEliteSoldier = spr_EliteSoldier;
// The elite soldier's entries match Voldo's suffix for suffix: head, arm, chest, leg, two attacks
// and parts, beside the base picture.
inline constexpr engine::Sprite SprEliteSoldierHead = spr_EliteSoldierHead;
inline constexpr engine::Sprite SprEliteSoldierArm = spr_EliteSoldierArm;
inline constexpr engine::Sprite SprEliteSoldierChest = spr_EliteSoldierChest;
inline constexpr engine::Sprite SprEliteSoldierLeg = spr_EliteSoldierLeg;
inline constexpr engine::Sprite SprEliteSoldierAttack = spr_EliteSoldierAttack;
inline constexpr engine::Sprite SprEliteSoldierAttack2 = spr_EliteSoldierAttack2;
inline constexpr engine::Sprite SprEliteSoldierParts = spr_EliteSoldierParts;

// Planet stations.
inline constexpr engine::Sprite SprTurretTop = spr_TurretTop;
// Turret and antenna are each split into a top and a stand, so the two halves can be drawn at
// different angles or depths.
inline constexpr engine::Sprite SprTurretStand = spr_TurretStand;
inline constexpr engine::Sprite SprAntennaTop = spr_AntennaTop;
inline constexpr engine::Sprite SprAntennaStand = spr_AntennaStand;
// The antenna has parts, the turret none.
inline constexpr engine::Sprite SprAntennaParts = spr_AntennaParts;

// Planet cover and rocks, by planet type.
inline constexpr engine::Sprite SprTreeTop = spr_TreeTop;
inline constexpr engine::Sprite SprBrush = spr_Brush;
// A numbered series starts without a number: SprBrush, then SprBrush2 up to SprBrush10. These are
// separate constants, not an array, so picking by number needs a list of its own, in which index 0
// would be SprBrush and index 9 SprBrush10.
inline constexpr engine::Sprite SprBrush2 = spr_Brush2;
inline constexpr engine::Sprite SprBrush3 = spr_Brush3;
inline constexpr engine::Sprite SprBrush4 = spr_Brush4;
inline constexpr engine::Sprite SprBrush5 = spr_Brush5;
inline constexpr engine::Sprite SprBrush6 = spr_Brush6;
inline constexpr engine::Sprite SprBrush7 = spr_Brush7;
inline constexpr engine::Sprite SprBrush8 = spr_Brush8;
inline constexpr engine::Sprite SprBrush9 = spr_Brush9;
inline constexpr engine::Sprite SprBrush10 = spr_Brush10;
inline constexpr engine::Sprite SprDessertRock = spr_DessertRock;
// The series differ in length: ten brushes, five each of the dessert and volcano rocks, two each
// of the plain and ice rocks. A pick must take its range from the series that it draws from.
inline constexpr engine::Sprite SprDessertRock2 = spr_DessertRock2;
inline constexpr engine::Sprite SprDessertRock3 = spr_DessertRock3;
inline constexpr engine::Sprite SprDessertRock4 = spr_DessertRock4;
inline constexpr engine::Sprite SprDessertRock5 = spr_DessertRock5;
inline constexpr engine::Sprite SprRock = spr_Rock;
inline constexpr engine::Sprite SprRock2 = spr_Rock2;
inline constexpr engine::Sprite SprVolcanoRock = spr_VolcanoRock;
inline constexpr engine::Sprite SprVolcanoRock2 = spr_VolcanoRock2;
inline constexpr engine::Sprite SprVolcanoRock3 = spr_VolcanoRock3;
inline constexpr engine::Sprite SprVolcanoRock4 = spr_VolcanoRock4;
inline constexpr engine::Sprite SprVolcanoRock5 = spr_VolcanoRock5;
inline constexpr engine::Sprite SprIceRock = spr_IceRock;
inline constexpr engine::Sprite SprIceRock2 = spr_IceRock2;

// Exo-suits.
inline constexpr engine::Sprite SprSuitSnake = spr_SuitSnake;
// From the suits down, each item has a single picture, with no attack or parts beside it.
inline constexpr engine::Sprite SprSuitKraken = spr_SuitKraken;
inline constexpr engine::Sprite SprSuitLion = spr_SuitLion;
inline constexpr engine::Sprite SprSuitTiguer = spr_SuitTiguer;
inline constexpr engine::Sprite SprSuitPanther = spr_SuitPanther;

// Ship weapons.
inline constexpr engine::Sprite SprLance = spr_Lance;
inline constexpr engine::Sprite SprFlooder = spr_Flooder;
inline constexpr engine::Sprite SprDragon = spr_Dragon;
inline constexpr engine::Sprite SprNuker = spr_Nuker;
inline constexpr engine::Sprite SprRainer = spr_Rainer;
inline constexpr engine::Sprite SprBeam = spr_Beam;
inline constexpr engine::Sprite SprSeeker = spr_Seeker;
inline constexpr engine::Sprite SprAvalanch = spr_Avalanch;

// Ship hulls.
inline constexpr engine::Sprite SprShipTrek = spr_ShipTrek;
inline constexpr engine::Sprite SprShipGhost = spr_ShipGhost;
inline constexpr engine::Sprite SprShipTitan = spr_ShipTitan;
inline constexpr engine::Sprite SprShipShark = spr_ShipShark;
inline constexpr engine::Sprite SprShipFalcon = spr_ShipFalcon;

// Personal weapons.
inline constexpr engine::Sprite SprAxe = spr_Axe;
// Ship weapons and personal weapons are told apart by the headings alone. All names share one
// namespace, so a new weapon needs one that neither group uses.
inline constexpr engine::Sprite SprBlaster = spr_Blaster;
inline constexpr engine::Sprite SprCannon = spr_Cannon;
inline constexpr engine::Sprite SprDrill = spr_Drill;
inline constexpr engine::Sprite SprFist = spr_Fist;
inline constexpr engine::Sprite SprGun = spr_Gun;
inline constexpr engine::Sprite SprHalberd = spr_Halberd;
inline constexpr engine::Sprite SprHammer = spr_Hammer;
inline constexpr engine::Sprite SprKatana = spr_Katana;
inline constexpr engine::Sprite SprMachete = spr_Machete;
inline constexpr engine::Sprite SprMaul = spr_Maul;
inline constexpr engine::Sprite SprRifle = spr_Rifle;
// This is a carried item, not the SprEnergyShield listed with the player.
inline constexpr engine::Sprite SprShield = spr_Shield;
inline constexpr engine::Sprite SprShotgun = spr_Shotgun;
inline constexpr engine::Sprite SprSmg = spr_Smg;

}  // namespace kelvoran
