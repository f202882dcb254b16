/*
 * Draws a weighted prize, turns the wheel to it and pays it out. Spin chooses the prize before
 * anything moves; the coroutine then animates to that prize's angle, and GiveReward reads the same
 * itemNumber when the wheel stops. Start has to run first, since it builds the weighted list and
 * the angle per prize.
 */
#include "progression/SpinWheel.h"

#include "core/SaturatingMath.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/diag/Random.h"
#include "engine/loop/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyManager.h"

namespace gs {

namespace {
std::string& LastPrize() {
  static std::string s;
  return s;
}
GS_RESET_STATICS(SpinWheel) { LastPrize().clear(); }

std::string PrizeLabel(const Tovi_Reward& p, const char* withoutValue) {
  return (p.addValue ? std::to_string(p.value) + " " : std::string(withoutValue)) + p._name;
}
}  // namespace

void SpinWheel::Start() {
  InitializeWheel();
  spinning = false;
  // Eight prizes take 45 degrees each; the test for an empty list avoids a division by zero.
  anglePerItem = prize.empty() ? 0.0f : static_cast<float>(360 / static_cast<int>(prize.size()));
  initProbaility();
}

void SpinWheel::InitializeWheel() {
  // Prizes beyond the sprite or text slots are not drawn on the wheel but stay in the draw.
  for (size_t i = 0; i < prize.size(); ++i) {
    if (i < _rewardSprites.size())
      if (Image* img = _rewardSprites[i].get()) img->sprite = prize[i]._sp;
    if (i < _rewardTexts.size())
      if (Text* t = _rewardTexts[i].get()) t->text = PrizeLabel(prize[i], " ");
  }
}

// Puts a prize's index in the list as often as its priority says. Priorities 1 and 3 give 0, 1, 1,
// 1, so the second prize comes up three times in four; a priority of zero or less keeps a prize
// out.
void SpinWheel::initProbaility() {
  _probabilityList.clear();
  for (size_t i = 0; i < prize.size(); ++i)
    for (int n = 0; n < prize[i].priority; ++n) _probabilityList.push_back(static_cast<int>(i));
}

// Needs a list with entries, which Spin checks before calling.
int SpinWheel::GetRewardNumber() {
  const int k = Random::Range(0, static_cast<int>(_probabilityList.size()));
  const int n = _probabilityList[static_cast<size_t>(k)];
  Log::Info("Number: " + std::to_string(n));
  return n;
}

bool SpinWheel::Spin(bool paid) {
  // Tested before payment, so no coins are taken for a spin that cannot start.
  if (spinning || _probabilityList.empty() || animationCurves.empty()) return false;
  if (paid) {
    CurrencyManager* cm = CurrencyManager::instance;
    // A spin that could not be paid for is no spin: the notice instead of a free prize.
    if (!cm || !cm->SubtractCoins(kSpinPrice)) {
      if (GameObject* n = notEnoughCoins.get()) {
        n->SetActive(false);
        n->SetActive(true);
      }
      return false;
    }
  }
  randomTime = Random::Range(3, 8);
  itemNumber = GetRewardNumber();
  // With randomTime 4 and item 2 of eight, the wheel turns for 6 seconds towards 45 * 2 + 4 * 360
  // = 1530 degrees.
  StartCoroutine(SpinTheWheel(static_cast<float>(randomTime) * 1.5f,
                              anglePerItem * static_cast<float>(itemNumber) + static_cast<float>(randomTime) * 360.0f));
  return true;
}

float SpinWheel::angle() const { return angle_; }
const std::string& SpinWheel::lastPrize() { return LastPrize(); }

void SpinWheel::SetAngle(float degrees) {
  angle_ = degrees;
  transform().SetLocalEulerAngles({0, 0, degrees});
}

Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
  spinning = true;
  float t = 0;
  // Each spin starts from where the wheel rests, within one turn.
  const float start = angle_ - 360.0f * std::floor(angle_ / 360.0f);
  // A wheel resting at 1530 starts again from 90. For a target of 1170 the sweep is 1080, so it
  // ends on the new prize wherever the last spin stopped.
  const float sweep = maxAngle - start;
  const int curve = Random::Range(0, static_cast<int>(animationCurves.size()));
  Log::Info("Animation Curve No. : " + std::to_string(curve));
  const EasingCurve& c = animationCurves[static_cast<size_t>(curve)];
  while (t < time) {
    SetAngle(start + sweep * c.Evaluate(t / time));
    t += Time::deltaTime();
    co_await NextFrame();
  }
  // The loop ends without drawing the final moment, so the exact target is set here and does not
  // depend on the curve's end value.
  SetAngle(start + sweep);
  spinning = false;
  GiveReward();
}

void SpinWheel::GiveReward() {
  const Tovi_Reward& p = prize[static_cast<size_t>(itemNumber)];
  if (Image* img = rewardPanelsprite.get()) img->sprite = p._sp;
  if (Text* t = rewardPaneltext.get()) t->text = PrizeLabel(p, "");
  if (GameObject* panel = rewardPanel.get()) panel->SetActive(true);
  if (AudioSource* a = rewardSound.get()) a->Play();
  // Without addValue the old amount counts as 0, so a prize under another key replaces the stored
  // number instead of adding to it.
  const int a = p.addValue ? Prefs::GetInt(p.prefsValue, 0) : 0;
  CurrencyManager* cm = CurrencyManager::instance;
  // Coins and gems go through the currency store when there is one; other keys, or a scene without
  // the store, are written straight to Prefs.
  if (cm && p.prefsValue == cm->_coinsPref)
    cm->AddCoins(p.value);
  else if (cm && p.prefsValue == cm->_gemsPref)
    cm->AddGems(p.value);
  else
    Prefs::SetInt(p.prefsValue, SaturatingAdd(a, p.value));
  LastPrize() = PrizeLabel(p, "");
  Log::Info("Prize " + p.prefsValue + " : " + std::to_string(SaturatingAdd(a, p.value)));
}

}  // namespace gs
