/*
 * Times the free spin and switches between the free button and the paid and advertisement buttons.
 * A stored flag or a finished cool-down makes a spin available; the time of the last free spin is
 * stored as ticks, so Start can carry the countdown on after a restart. FixedUpdate keeps checking
 * while the free button is hidden, and UseFreeSpin hides it again, which starts the next
 * countdown. The turning and the prize are left to SpinWheel.
 */
#include "progression/SpinManager.h"

#include "engine/ui/StringTable.h"

#include <cmath>
#include <cstdio>

#include "core/Keys.h"
#include "engine/audio/AudioSource.h"
#include "engine/hub/WallClock.h"
#include "engine/diag/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "progression/SpinWheel.h"

namespace gs {

namespace {

// The stored tick count, or nullopt when it is not a plain decimal number.
bool ParseTicks(const std::string& s, uint64_t& out) {
  // The largest 64-bit number has 20 digits, so longer text cannot fit.
  if (s.empty() || s.size() > 20) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const uint64_t next = v * 10 + static_cast<uint64_t>(c - '0');
    // For 18446744073709551616 the last step wraps to 0, and 0 / 10 no longer equals the
    // 1844674407370955161 read so far.
    if (next / 10 != v) return false;  // past the 64-bit range
    v = next;
  }
  // Written on success alone, so a failed parse leaves the caller's value as it was.
  out = v;
  return true;
}

void StoreTicks(uint64_t t) { Prefs::SetString(Keys::LastFreeSpinUsed, std::to_string(t)); }
}  // namespace

// Expects zero or more seconds. 7509 gives 2 hours, 309 / 60 = 5 minutes and 9 seconds; hours are
// not turned into days, so 90000 reads "25h 00m 00s".
std::string SpinManager::CountdownText(long long s) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lldh %02lldm %02llds", s / 3600, (s % 3600) / 60, s % 60);
  return buf;
}

void SpinManager::Start() {
  const uint64_t now = WallClock::NowTicks();
  if (!Prefs::HasKey(Keys::LastFreeSpinUsed)) StoreTicks(now);
  // On a first run the flag gives a spin at once, although the cool-down has just begun.
  if (!Prefs::HasKey(Keys::HasFreeSpin)) Prefs::SetInt(Keys::HasFreeSpin, 1);
  if (!ParseTicks(Prefs::GetString(Keys::LastFreeSpinUsed, ""), lastFreeSpinUsed)) {
    Log::Error("Spin wheel: stored \"" + Keys::LastFreeSpinUsed + "\" is not a time; counting from now");
    lastFreeSpinUsed = now;
    StoreTicks(now);
  }
  // A clock set back before the last free spin would wrap the difference into a spin at
  // once; count the cool-down from now instead.
  if (lastFreeSpinUsed > now) {
    Log::Info("Spin wheel: the clock went back; the free-spin cool-down starts again");
    lastFreeSpinUsed = now;
    StoreTicks(now);
  }
  if (HasFreeSpin()) {
    ShowFreeSpinReady();
  } else {
    if (UiTween* a = TimeAnimator.get()) a->setEnabled(false);
    SetActive(FreeSpinBtn, false);
    SetActive(SpinBtn, true);
    SetActive(AdSpinBtn, true);
  }
}

float SpinManager::RemainingSeconds() const {
  uint64_t now = WallClock::NowTicks();
  if (now < lastFreeSpinUsed) now = lastFreeSpinUsed;  // the clock went back while running
  // Ticks divided by 10,000 are milliseconds, the unit of TimeToOpen. With 3000 to wait and
  // 10,000,000 ticks gone, 1000 ms have passed and 2 seconds remain. Subtracting as integers first
  // matters, because a float cannot hold a whole tick count exactly.
  const uint64_t elapsedMs = (now - lastFreeSpinUsed) / 10'000;
  return (TimeToOpen - static_cast<float>(elapsedMs)) / 1000.0f;
}

bool SpinManager::HasFreeSpin() {
  if (Prefs::GetInt(Keys::HasFreeSpin, 0) > 0) return true;
  if (RemainingSeconds() < 0) {
    for (const Handle<Text>* t : {&timeText, &MainTimeTxt})
      if (Text* x = t->get()) x->text = "00:00:00";
    // The texts no longer show a countdown, so the remembered second is dropped and the next
    // UpdateText writes again.
    shownSeconds_ = -1;
    return true;
  }
  return false;
}

void SpinManager::UpdateText() {
  long long s = static_cast<long long>(std::trunc(RemainingSeconds()));
  if (s < 0) s = 0;
  // The texts change once a second; rebuilding them every physics step is wasted work.
  if (s == shownSeconds_) return;
  shownSeconds_ = s;
  const std::string text = CountdownText(s);
  for (const Handle<Text>* t : {&timeText, &MainTimeTxt})
    if (Text* x = t->get()) x->text = text;
}

void SpinManager::ShowFreeSpinReady() {
  if (Text* t = MainTimeTxt.get()) {
    t->color = Color{0, 1, 0, 1};
    t->text = T("spin.spin_now");
    shownSeconds_ = -1;
  }
  if (UiTween* a = TimeAnimator.get()) a->setEnabled(true);
}

void SpinManager::FixedUpdate() {
  GameObject* free = FreeSpinBtn.get();
  // Once the free button shows there is nothing left to wait for, and the countdown must not write
  // over the ready text.
  if (!free || free->activeSelf()) return;
  // Comes before the check, so that the ready text is the last thing written in the step that ends
  // the wait.
  UpdateText();
  if (HasFreeSpin()) {
    ShowFreeSpinReady();
    SetActive(FreeSpinBtn, true);
    SetActive(SpinBtn, false);
    SetActive(AdSpinBtn, false);
  }
}

void SpinManager::Click() {
  if (AudioSource* a = clickSound.get()) a->Play();
}

void SpinManager::UseFreeSpin() {
  Click();
  // Pressed while the wheel still turns: nothing would spin, so the free spin is kept.
  SpinWheel* wheel = _spinWheel.get();
  if (wheel && wheel->isSpinning()) return;
  lastFreeSpinUsed = WallClock::NowTicks();
  StoreTicks(lastFreeSpinUsed);
  shownSeconds_ = -1;
  SetActive(FreeSpinBtn, false);
  SetActive(SpinBtn, true);
  SetActive(AdSpinBtn, true);
  if (Text* t = MainTimeTxt.get()) t->color = Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  if (UiTween* a = TimeAnimator.get()) a->setEnabled(false);
  // Cleared and saved before the wheel turns, so closing the game during the turn does not bring
  // the spin back.
  Prefs::SetInt(Keys::HasFreeSpin, 0);
  Prefs::Save();
  if (wheel) wheel->Spin(false);
}

void SpinManager::UsePaidSpin() {
  Click();
  // The price is taken inside Spin, which also refuses while the wheel is turning.
  if (SpinWheel* wheel = _spinWheel.get()) wheel->Spin(true);
}

void SpinManager::OpenSpinPanel() {
  Click();
  isSpinPanelOpened = true;
  SetActive(_spinPanel, true);
}

void SpinManager::CloseSpinPanel() {
  Click();
  isSpinPanelOpened = false;
  SetActive(_spinPanel, false);
}

}  // namespace gs
