/*
 * Defines the shared screen pointer, null until set and after a reset.
 */
#include "core/PlayScreen.h"

#include "engine/diag/Statics.h"

namespace gs {

PlayScreen* PlayScreen::screen = nullptr;

GS_RESET_STATICS(PlayScreen) { PlayScreen::screen = nullptr; }

}  // namespace gs
