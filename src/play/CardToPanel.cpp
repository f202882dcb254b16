/*
 * Flies a card from its place on screen to the panel while shrinking it, then switches its object
 * off. OnEnable resets time, place and scale.
 */
#include "play/CardToPanel.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "play/GameManager.h"

namespace gs {

void CardToPanel::OnEnable() {
  t_ = 0;
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  // Shown again (a restart of the sequence): from its own place, full size.
  if (!homeKnown_) {
    home_ = rt->anchoredPosition;
    homeKnown_ = true;
  }
  rt->anchoredPosition = home_;
  transform().SetLocalScale({1, 1, 1});
}

void CardToPanel::LateUpdate() {
  GameManager* gm = GameManager::Instance;
  auto* rt = GetComponent<RectTransform>();
  if (!rt || !gm || gm->isPlayCutScene) return;
  RectTransform* to = panel.get();
  // A zero t_ means the flight has not begun, so the start point is read on the first frame after
  // the intro. With no panel the card shrinks in place.
  if (t_ == 0) from_ = rt->screenCenter();
  t_ += Time::unscaledDeltaTime() / seconds;
  const float k = Mathf::Clamp01(t_);
  const Vector2 target = to ? to->screenCenter() : from_;
  rt->SetScreenPosition(from_ + (target - from_) * k);
  const float s = 1.0f + (endScale - 1.0f) * k;
  transform().SetLocalScale({s, s, 1});
  if (k >= 1) gameObject()->SetActive(false);
}

}  // namespace gs
