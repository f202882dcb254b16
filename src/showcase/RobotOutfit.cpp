/*
 * Defines the shared outfit and the reset to its undressed defaults.
 */
#include "showcase/RobotOutfit.h"

#include "engine/diag/Statics.h"

namespace gs {

RobotOutfit RobotOutfit::current;

GS_RESET_STATICS(RobotOutfit) { RobotOutfit::current = RobotOutfit{}; }

}  // namespace gs
