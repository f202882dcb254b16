/*
 * Defines the shared reward dispatcher pointer, null until set and after a reset.
 */
#include "core/RewardDispatcher.h"

#include "engine/diag/Statics.h"

namespace gs {

RewardDispatcher* RewardDispatcher::dispatcher = nullptr;

GS_RESET_STATICS(RewardDispatcher) { RewardDispatcher::dispatcher = nullptr; }

}  // namespace gs
