#include "play/HudScale.h"

#include "core/GameOptions.h"

namespace gs {

void HudScale::OnEnable() {
  Apply();
  token_ = GameOptions::changed().Subscribe([this] { Apply(); });
}

void HudScale::OnDisable() { GameOptions::changed().Unsubscribe(token_); }

void HudScale::Apply() {
  const float s = static_cast<float>(GameOptions::values().uiScale) / 100.0f;
  transform().SetLocalScale({s, s, 1});
}

}  // namespace gs
