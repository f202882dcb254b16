/*
 * Runs the play scene's countdown. startTime launches a 3-2-1 coroutine that sets `_timeStart` at
 * its end; until then Update leaves the clock alone. From there Update takes the frame time off
 * `_totalTime`, redraws the minutes and seconds, and at zero stops the clock and opens the
 * extra-life panel.
 */
#include "play/TimeManager.h"

#include <string>

#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "core/SoundCues.h"

namespace gs {

TimeManager* TimeManager::Instance = nullptr;

GS_RESET_STATICS(TimeManager) { TimeManager::Instance = nullptr; }

void TimeManager::Awake() {
  // The newest instance wins. Instance moves on to it, so a displaced one destroyed later fails
  // the check in OnDestroy and leaves both pointers alone.
  if (Instance && Instance != this) Destroy(Instance->gameObject());
  Instance = this;
  clock = this;
}

void TimeManager::OnDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  clock = nullptr;
}

void TimeManager::Update() {
  if (_totalTime > 0 && _timeStart) {
    float dt = Time::deltaTime();
    // Read before the subtraction so that the cue sounds only on the frame that crosses the mark,
    // such as 10.01 to 9.99.
    const bool plenty = _totalTime > kRunningOutAt;
    _totalTime -= dt;
    if (plenty && _totalTime <= kRunningOutAt) SoundCues::Raise(SoundCue::TimeRunningOut);
    RemainingTime = _totalTime;
    _deductedTime += dt;
    UpdateTime();
  }
  if (_deductedTime >= 60) {
    _deductedTime = 0;
    if (GameUiManager::Instance) GameUiManager::Instance->AnimateBtnsGlow();
  }
  if (_totalTime <= 0 && _timeStart) {
    // Cleared first, so the panel is asked for once and not on every later frame.
    _timeStart = false;
    if (GameManager::Instance) GameManager::Instance->ShowExtraLifePanel(1);
  }
}

void TimeManager::UpdateTime() {
  // 65.9 shows as 01 and 05; a last frame that ends at -0.01 still shows 00 and 00.
  int s = static_cast<int>(_totalTime);  // truncated toward zero
  int m = s / 60, r = s % 60;
  if (Text* t = mmText.get()) t->text = (s >= 600 ? "" : "0") + std::to_string(m);
  if (Text* t = ssText.get()) t->text = (r >= 10 ? "" : "0") + std::to_string(r);
}

void TimeManager::startTime() { StartCoroutine(StartTime()); }

Routine TimeManager::StartTime() {
  Text* t = _startTimerText.get();
  for (const char* n : {"3", "2", "1"}) {
    if (t) {
      t->text = n;
      t->gameObject()->SetActive(true);
    }
    co_await WaitForSeconds(1);
    if (t) t->gameObject()->SetActive(false);
    co_await EndOfFrame();
  }
  if (t) {
    t->text = T("hud.go");
    t->gameObject()->SetActive(true);
  }
  co_await WaitForSeconds(0.5f);
  if (t) t->gameObject()->SetActive(false);
  co_await WaitForSeconds(0.5f);
  _timeStart = true;
}

}  // namespace gs
