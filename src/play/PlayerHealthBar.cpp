/*
 * Update polls the current player's hit points, redraws the bar through Show when they change, and
 * compares them with the last seen value to raise the flash and the sounds. LateUpdate copies the
 * numbers Show stored into the revive line. With no player to read, the bar keeps its last numbers
 * while the flash goes on fading.
 */
#include "play/PlayerHealthBar.h"

#include <algorithm>

#include "core/SoundCues.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/health.h"

namespace gs {

namespace {
const Color kHealthy = Color::Hex(0x52B788);
const Color kHurt = Color::Hex(0xFFB703);
const Color kLow = Color::Hex(0xE63946);
}  // namespace

std::string PlayerHealthBar::ReviveLine(int current, int total) {
  return T("hud.revive_health", {std::to_string(std::max(current, 0)), std::to_string(total)});
}

health* PlayerHealthBar::Tracked() const {
  GameManager* gm = GameManager::Instance;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  return player ? player->GetComponent<health>() : nullptr;
}

void PlayerHealthBar::Show(int current, int total) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  const int shown = std::clamp(current, 0, std::max(total, 0));
  if (shown == shown_ && total == total_) return;
  shown_ = shown;
  total_ = total;
  const float share = total > 0 ? static_cast<float>(shown) / static_cast<float>(total) : 0.0f;
  if (Image* f = _fill.get()) {
    f->setFillAmount(share);
    // low() reads shown_ and total_, so both are stored first. With a total of 100, 30 gives kLow,
    // 69 kHurt and 70 kHealthy.
    f->color = low() ? kLow : share < 0.7f ? kHurt : kHealthy;
  }
  // Text only when the number changes: a steady frame builds no string.
  if (Text* t = _value.get()) {
    text_ = std::to_string(shown) + " / " + std::to_string(total);
    t->text = text_;
  }
}

// The panel's line is built only while the panel is up, so a hit in play builds no string;
// after the routines that open it and before it is drawn.
void PlayerHealthBar::LateUpdate() {
  Text* t = _reviveText.get();
  if (!t || !t->gameObject()->activeInHierarchy() || (reviveShown_ == shown_ && reviveTotal_ == total_)) return;
  reviveShown_ = shown_;
  reviveTotal_ = total_;
  t->text = ReviveLine(shown_, total_);
}

void PlayerHealthBar::Update() {
  const health* hp = Tracked();
  if (hp) {
    const int current = hp->_currenthealth;
    Show(current, hp->_totalhealth);
    // last_ starts at -1, so the first reading is never taken for a hit. Show has already run, so
    // low() below judges the points left after the hit.
    if (last_ >= 0 && current < last_) {
      flash_ = flashAlpha;
      ++flashes_;
      SoundCues::Raise(SoundCue::Hit);
      if (low()) {
        ++warnings_;
        SoundCues::Raise(SoundCue::LowHealth);
        if (AudioSource* w = _warning.get()) w->Play();
      }
    }
    last_ = current;
  }
  if (Image* f = _flash.get()) {
    // At the default 0.45 over 0.4 s, a frame of 0.1 s takes off about 0.11. The 0.01 floor
    // prevents a division by zero.
    flash_ = std::max(0.0f, flash_ - flashAlpha * Time::unscaledDeltaTime() / std::max(flashTime, 0.01f));
    const bool on = flash_ > 0.001f;
    if (f->gameObject()->activeSelf() != on) f->gameObject()->SetActive(on);
    Color c = f->color;
    c.a = flash_;
    f->color = c;
  }
}

}  // namespace gs
