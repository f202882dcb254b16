#include "play/SoundCaptions.h"

#include "core/GameOptions.h"
#include "engine/diag/Statics.h"
#include "engine/hub/Report.h"
#include "engine/loop/Time.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"

namespace gs {

SoundCaptions* SoundCaptions::live = nullptr;
GS_RESET_STATICS(SoundCaptions) { SoundCaptions::live = nullptr; }

void SoundCaptions::AddReport() {
  Report::AddProvider([](nlohmann::json& j) {
    nlohmann::json shown = nlohmann::json::object();
    if (live)
      for (size_t i = 0; i < live->counts_.size(); ++i)
        shown[SoundCues::CaptionKey(static_cast<SoundCue>(i))] = live->counts_[i];
    j["captions"] = {{"on", GameOptions::values().captions}, {"shown", shown}};
  });
}

void SoundCaptions::OnEnable() {
  live = this;
  token_ = SoundCues::raised().Subscribe([this](SoundCue c) { Show(c); });
}

void SoundCaptions::OnDisable() {
  if (live == this) live = nullptr;
  SoundCues::raised().Unsubscribe(token_);
  showing_ = false;
  if (Text* t = text.get()) t->gameObject()->SetActive(false);
}

// Only while a level or match is played: the intro's cards and the result banners have
// the screen to themselves.
bool SoundCaptions::Playing() {
  const GameManager* gm = GameManager::Instance;
  return gm && gm->GameStart;
}

void SoundCaptions::Show(SoundCue cue) {
  if (!GameOptions::values().captions || !Playing()) return;
  if (showing_ && current_ < cue) return;  // a more important one is still being read
  Text* t = text.get();
  if (!t) return;
  if (!showing_ || current_ != cue) t->text = T(SoundCues::CaptionKey(cue));
  current_ = cue;
  showing_ = true;
  age_ = 0;
  ++counts_[static_cast<size_t>(cue)];
  t->gameObject()->SetActive(true);
}

void SoundCaptions::Update() {
  if (!showing_) return;
  age_ += Time::unscaledDeltaTime();
  // Switched off while one shows: it goes at once.
  if (age_ < holdTime && GameOptions::values().captions && Playing()) return;
  showing_ = false;
  if (Text* t = text.get()) t->gameObject()->SetActive(false);
}

}  // namespace gs
