/*
 * Runs the planet room from arrival to leaving. OnCreate is one fixed sequence: the survey fills
 * layout and limit, the character is placed by them, and the window, weather and visitors go by
 * the character's position. From then on OnEndStep keeps the squares round the character built and
 * looks after the visitors, while two timers bring the Solargon and the herds. What changes on the
 * planet goes into the game state's change lists, either as a site ends or through QueueChanges,
 * and Survey flushes those lists before it reads the save.
 */
#include "planet/level/planet_controller.h"

#include <algorithm>
#include <cmath>

#include "actors/droid/droid.h"
#include "core/game.h"
#include "core/hud_base.h"
#include "core/level_staff.h"
#include "core/saves/save_game.h"
#include "core/saves/save_texts.h"
#include "core/saves/secure_save.h"
#include "core/scores/achievements.h"
#include "core/toolkit/geometry.h"
#include "planet/player/character.h"
#include "planet/player/landed_ship.h"
#include "planet/weather/light_controller.h"
#include "planet/weather/weather.h"
#include "worldgen/galaxy.h"
#include "worldgen/orrery.h"
#include "worldgen/scenery.h"

namespace kelvoran {
namespace {

struct Climate {
  Biome biome;
  WeatherType weatherType;
  Achievement landing;
};

// SetClimate dereferences the result of its search without a test for the end, so each biome a
// survey can yield needs a row here.
constexpr Climate kClimates[] = {
    {Biome::Ice, WeatherType::Snow, Achievement::LandIce},
    {Biome::Desert, WeatherType::Sand, Achievement::LandDesert},
    {Biome::Jungle, WeatherType::Rain, Achievement::LandJungle},
    {Biome::Volcanic, WeatherType::Ash, Achievement::LandVolcanic},
};

// The same spot, within half the way round from the landing site.
Vec2 OnPlanet(Vec2 point, double limit) {
  // The period is twice the limit: with a limit of 5000, a point 6000 to the right of the centre
  // comes out 4000 to its left.
  return {Cycle(point.x, kPlanetCentre.x - limit, kPlanetCentre.x + limit),
          Cycle(point.y, kPlanetCentre.y - limit, kPlanetCentre.y + limit)};
}

template <class T>
void PutToSleep(const Handle<T>& handle) {
  if (T* instance = handle.Get()) instance->SetActive(false);
}

}  // namespace

void obj_PlanetController::OnCreate() {
  obj_ControllerParent::OnCreate();
  titleScreen = TheStage().OnTitleScreen;
  TheState().PlayerRoom = Level::Planet;
  if (!titleScreen) SaveOnArrival();

  // Everything up to the creatures goes on from the planet's seed, so an arrival looks the same each time.
  Survey();
  // Needs the limit from the survey, and sets the player handle that PlayerPosition reads in the
  // steps below.
  BringInCharacter();
  ReadEclipse();
  // Follows ReadEclipse, because rodiderozAlreadyThere starts as a copy of the eclipse flag.
  PrepareVisitors();
  window = SquareWindow(layout.size, PlayerPosition());
  SetClimate();
  ReadSpawnValue();
  // Reseeds from the clock before it rolls for a herd, and that roll is held against the spawn
  // value just read.
  CallVisitors();
  TakeTheStage();
}

// SendHerd sets its own timer again at each call. The Solargon's timer is set once a visit at
// most, since nothing turns checkSolargon back on after the arrival.
void obj_PlanetController::OnTimer(int index) {
  obj_ControllerParent::OnTimer(index);
  if (index == kSolargonTimer) LandSolargon(PlayerPosition());
  if (index == kRoamingTimer) SendHerd();
}

void obj_PlanetController::OnEndStep() {
  if (checkSolargon) WatchForSolargon();
  // The first step builds all nine squares. A later one may wrap the world, so the Rodideroz come
  // afterwards, round the position the character then has.
  StreamSquares();
  if (eclipse) KeepRodiderozs();
}

void obj_PlanetController::OnSecureSave() { QueueChanges(); }

void obj_PlanetController::OnRoomEnd() {
  obj_ControllerParent::OnRoomEnd();
  if (!TheWorld().IsRoomKept()) QueueChanges();
}

// Resetting signalSquare takes the station out of ThePlanetMarkers. Of the two fates, only a hack
// sets signalHacked, which gives away the chests and mine fields.
void obj_PlanetController::EndSignal(SignalState fate) {
  layout.signal = fate;
  layout.signalSquare.reset();
  if (fate == SignalState::Hacked) signalHacked = true;
  TheState().changes.planetSignals.push_back({layout.coordenates, fate});
}

void obj_PlanetController::EndDistressSignal(int index) {
  // An index outside the pods throws here, before anything has been tallied.
  layout.pods.at(index).used = true;
  SiteTally& ended = TheState().changes.rescuedPods;
  ended.sites.push_back(SiteKey(layout.coordenates, index));
  ended.planet = layout.coordenates;
  ++ended.total;
}

void obj_PlanetController::SaveOnArrival() const {
  GameState& state = TheState();
  // The exchange clears the flag as it tests it, so a later arrival takes the other branch. That
  // one saves only when the character comes from space.
  if (std::exchange(state.FirstSave, false)) {
    state.Time = 1;
    SecureSave();
  } else if (TheWorld().PreviousRoom() == rm_Space) {
    SaveGame(SavedRoom::Planet);
  }
}

void obj_PlanetController::Survey() {
  // The end of the last visit may not have been written yet.
  FlushChangeLists();
  layout = SurveyPlanet(TheState(), *SaveOpen(), TheRandom());
  TheState().Planet = layout.type;
  limit = layout.Limit();
  signalHacked = SecretsRevealed(layout.signal, layout.satelliteState);

  // Both start out equal, so QueueChanges reports the crystal only if the figure has moved since
  // the arrival.
  prevCrystalDeposit = crystalDeposit = layout.crystalDeposit;
  crystalString = layout.CrystalString();
  // This list and the next run parallel to layout.chunks and layout.chests; BuildSites and
  // ThePlanetMarkers use one index for both sides, so the order must stay.
  for (const CrystalChunk& chunk : layout.chunks) crystalAmmount.push_back(chunk.crystalAmmount);
  for (const Site& chest : layout.chests) chestSignalClosed.push_back(!chest.used);
}

void obj_PlanetController::BringInCharacter() {
  const GameState& state = TheState();
  const Vec2 at = state.PositionPlayer ? kPlanetCentre : OnPlanet({state.PlayerX, state.PlayerY}, limit);
  auto& character = TheWorld().Create<obj_Char>(at);
  if (!state.PositionPlayer) character.BeamIn();
  player = &character;
  rUrivo = character.rUrivo;
  TheView().CentreOn(at);
}

// The over-layer's clock has a wider window, and takes over in the first step.
void obj_PlanetController::ReadEclipse() {
  const bool endless = Galaxy::Of(TheState()).EclipsesLast();
  // Positive before the eclipse and negative after it. With the eclipse at 1000 and the time at
  // 3800 this is -2800, which is below deadTime, so in an endless eclipse allDead is set.
  eclipseTime = TheState().SunTimeToEclipse - TheState().Time;
  eclipse = std::abs(eclipseTime) < eclipseDuration / 2 || (endless && eclipseTime < 0);
  allDead = endless && eclipseTime < deadTime;
}

void obj_PlanetController::SetClimate() {
  const Climate& climate = *std::ranges::find(kClimates, layout.type, &Climate::biome);
  TheWorld().Create<obj_Weather>(PlayerPosition(), climate.weatherType, layout);
  TheWorld().Create<obj_LightController>({});
  // The ground has no transparency, and covers the square.
  engine::Background& ground = TheWorld().CurrentScenery().backgrounds[0];
  ground.sprite = GroundOf(layout.type);
  ground.style.blend = Blend::Opaque;
  if (!titleScreen) AddAchievement(climate.landing);
}

void obj_PlanetController::TakeTheStage() {
  Stage& stage = TheStage();
  TheGame().upper.levelStaff->CreateHud(Position());
  TheWorld().Create<obj_LandedShip>(kPlanetCentre);
  if (titleScreen) {
    PutToSleep(stage.GUI);
    PutToSleep(player);
    PutToSleep(rUrivo);
    PutToSleep(stage.LandedShip);
  } else {
    TheWorld().CurrentScenery().follow = player;
  }
  stage.Loading = false;
}

// The figures from the arrival are left as they are, so each call compares with those and not with
// the last call.
void obj_PlanetController::QueueChanges() const {
  ChangeLists& changes = TheState().changes;
  if (spawnProv != prevSpawnProv) changes.planetSpawns.push_back({layout.coordenates, spawnProv});
  if (crystalDeposit != prevCrystalDeposit) {
    changes.crystalDeposits.push_back({layout.coordenates, {crystalDeposit, crystalString}});
  }
}

// The character is inactive behind the title and while the ship flies, but it still marks the spot.
Vec2 obj_PlanetController::PlayerPosition() const {
  const obj_Player* character = player.Get();
  return character != nullptr ? character->Position() : TheView().Centre();
}

obj_PlanetController* FindPlanetController() { return TheWorld().First<obj_PlanetController>(); }

}  // namespace kelvoran
