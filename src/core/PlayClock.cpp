/*
 * Defines the shared clock pointer, null at start and after a statics reset.
 */
#include "core/PlayClock.h"

#include "engine/diag/Statics.h"

namespace gs {

PlayClock* PlayClock::clock = nullptr;

GS_RESET_STATICS(PlayClock) { PlayClock::clock = nullptr; }

}  // namespace gs
