/*
 * Defines the play driver pointer, the last-roar event and the destruction counters, and puts them
 * back to their starting state on a statics reset.
 */
#include "core/PlayGates.h"

#include "engine/diag/Statics.h"

namespace gs {

PlayGates* PlayGates::driver = nullptr;
PlayGates::LastRoarEvent PlayGates::DoLastRoar;
int PlayGates::CarsDestroyed = 0;
int PlayGates::BuildingsDestroyed = 0;
int PlayGates::PeopleKilled = 0;
int PlayGates::BikesDestroyed = 0;
int PlayGates::HeliDestroyed = 0;
int PlayGates::TanksDestroyed = 0;
int PlayGates::BoatsDestroyed = 0;

GS_RESET_STATICS(PlayGates) {
  PlayGates::DoLastRoar.Clear();
  PlayGates::driver = nullptr;
  // Only the static counters are zeroed; flags such as GameStart belong to the driver object.
  PlayGates::CarsDestroyed = PlayGates::BuildingsDestroyed = PlayGates::PeopleKilled = 0;
  PlayGates::BikesDestroyed = PlayGates::HeliDestroyed = PlayGates::TanksDestroyed = 0;
  PlayGates::BoatsDestroyed = 0;
}

}  // namespace gs
