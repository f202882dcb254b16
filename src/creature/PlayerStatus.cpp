/*
 * Each time the model is enabled, OnEnable hands the roster its unlock terms, fills the name and
 * bars, then starts RoarCo and a random idle. RoarCo runs on over timed waits and switches the
 * fire objects through SetFire; OnDisable switches them off again. roaring_ is driven separately,
 * by messages from the animator's states.
 */
#include "creature/PlayerStatus.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/PlayerSelManager.h"

namespace gs {

namespace {
void SetBar(const Handle<Slider>& h, float v) {
  if (Slider* s = h.get()) s->SetValue(v, false);
}
}  // namespace

void PlayerStatus::OnEnable() {
  gs::PlayerSelManager* roster = PlayerSelManager.get();
  // A count of 0 leaves the roster's previous requirement in place.
  switch (CurrentUnlockState) {
    case UnlockStates::UnlockByLevles:
      // Written even when there is no roster, since the number is static, and before the roster
      // call that follows.
      if (UnlockAtLevel != 0) gs::PlayerSelManager::UnlockAtLevelNum = UnlockAtLevel;
      if (roster) roster->UnlockWithLevelsFun();
      break;
    case UnlockStates::UnlockByCoins:
      if (roster) roster->UnlockWithCoinsFun();
      break;
    case UnlockStates::UnlockWithAd:
      if (AdsToWatch != 0) gs::PlayerSelManager::AdsToWatchNum = AdsToWatch;
      if (roster) roster->UnlockWithAdFun();
      break;
  }

  if (Text* t = PlayerNameTxt.get()) t->text = PlayerName;
  SetBar(WalkSpeedSlider, MaxWalkspeedSliderValue);
  SetBar(RunningSlider, MaxRunningSliderValue);
  SetBar(JumpSlider, MaxJumpSliderValue);
  SetBar(HealthSlider, MaxHealthSliderValue);

  if (DoRoar) StartCoroutine(RoarCo());

  if (Animator* a = gameObject()->GetComponentInChildren<Animator>()) {
    a->SetInteger("AnimNum", Random::Range(0, kIdleCount));
    a->SetTrigger("SetAnim");
  }
}

void PlayerStatus::OnDisable() {
  // A roar cut short by paging on leaves no fire behind.
  SetFire(false);
  // Otherwise roaring_ changes only on a "Roaring" message, so it is cleared here in case the
  // model is hidden before the state is left.
  roaring_ = false;
}

// BeamActiveTime is the wait before the fire and BeamDeactiveTime is how long it burns. With the
// defaults the animator flag is set at 0.2 s, voice and fire start at 2.7 s, and the fire ends at
// 6.7 s.
Routine PlayerStatus::RoarCo() {
  co_await WaitForSeconds(0.2f);
  if (Animator* a = gameObject()->GetComponentInChildren<Animator>()) a->SetBool("FinalRoar", true);
  co_await WaitForSeconds(BeamActiveTime);
  if (auto* voice = GetComponent<AudioSource>()) voice->Play();
  if (FireBeam.empty()) co_return;
  SetFire(true);
  co_await WaitForSeconds(BeamDeactiveTime);
  SetFire(false);
}

void PlayerStatus::SetFire(bool on) {
  for (auto& f : FireBeam) SetActive(f, on);
}

void PlayerStatus::OnStateMessage(std::string_view message, bool value) {
  if (message == "Roaring") roaring_ = value;
}

}  // namespace gs
