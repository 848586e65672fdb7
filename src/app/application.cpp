/*
 * Builds the Game and hands it the objects that serve its upper floors, then answers the engine's
 * frame loop: which room comes first, how a room is furnished and what follows on entering it.
 */
#include "app/application.h"

#include "app/armies.h"
#include "app/bestiary.h"
#include "app/room_table.h"
#include "app/staff.h"
#include "core/toolkit/modal_panel.h"
#include "progression/armory_state.h"

namespace kelvoran {

// What stands behind the pointers of UpperFloors.
struct Application::Wiring {
  Staff staff;
  Armies armies;
  Bestiary bestiary;
  ArmoryState armory;
};

Application::Application(const engine::Services& services, engine::World& world)
    : game_(services, world), wiring_(std::make_unique<Wiring>()) {
  // Wiring stays at one heap address as long as the Application lives, because `wiring_` is const.
  game_.upper.levelStaff = &wiring_->staff;
  game_.upper.armies = &wiring_->armies;
  game_.upper.creatures = &wiring_->bestiary;
  game_.upper.armory = &wiring_->armory;
}

// Defined here because the unique_ptr can delete Wiring only where the type is complete.
Application::~Application() = default;

Room Application::FirstRoom() const { return rm_TitleScreen; }

void Application::BuildRoom(const Room& room) { FurnishRoom(room); }

void Application::OnRoomEntered() { RefreshOnPanel(); }

std::unique_ptr<engine::Application> MakeApplication(const engine::Services& services, engine::World& world) {
  return std::make_unique<Application>(services, world);
}

}  // namespace kelvoran
