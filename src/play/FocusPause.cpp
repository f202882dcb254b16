/*
 * Presses pause on the frame the app enters the background, by comparing with the previous frame's
 * state.
 */
#include "play/FocusPause.h"

#include "core/GameOptions.h"
#include "engine/hub/App.h"
#include "play/PauseKeys.h"

namespace gs {

void FocusPause::Update() {
  const bool away = App::exists() && App::current().inBackground();
  if (away && !wasAway_ && GameOptions::values().pauseOnFocusLoss) PauseKeys::PressPause();
  wasAway_ = away;
}

}  // namespace gs
