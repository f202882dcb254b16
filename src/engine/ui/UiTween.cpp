/*
 * Turns elapsed time into a position within a cycle, eases it and writes the result to a scale, an
 * alpha or an anchored position. Update advances the clock, `progress()` maps it to 0..1 and Apply
 * eases and writes.
 */
#include "engine/ui/UiTween.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace gs {

float UiTween::Evaluate(Ease e, float t) {
  t = Mathf::Clamp01(t);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // Overshoots before settling: t = 0.5 gives about 1.09. Apply therefore interpolates
    // unclamped.
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InOutSine:
      return 0.5f - 0.5f * std::cos(Mathf::PI * t);
  }
  return t;
}

float UiTween::progress() const {
  if (duration <= 0) return 1;
  // Negative during the delay, which holds the first value. With delay 0.2 and duration 0.5, an
  // elapsed 0.825 gives 1.25: Once returns 1, Repeat 0.25, PingPong 0.75.
  float t = (elapsed_ - delay) / duration;
  if (t <= 0) return 0;
  switch (loop) {
    case Loop::Once:
      return Mathf::Clamp01(t);
    case Loop::Repeat:
      return t - std::floor(t);
    case Loop::PingPong:
      return Mathf::PingPong(t, 1.0f);
  }
  return Mathf::Clamp01(t);
}

void UiTween::Restart() {
  elapsed_ = 0;
  playing_ = true;
  Apply(0);
}

void UiTween::OnEnable() {
  if (playOnEnable) Restart();
}

void UiTween::Update() {
  if (!playing_) return;
  elapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The small tolerance stops rounding in the summed frame times from costing an extra frame.
  if (loop == Loop::Once && elapsed_ + 1e-4f >= delay + duration) {
    Apply(1);
    // Cleared before the event, so a listener that calls Restart leaves the tween playing.
    playing_ = false;
    onComplete.Raise();
    return;
  }
  Apply(progress());
}

void UiTween::Apply(float t) {
  switch (kind) {
    // Progress 0.25 and 0.75 both ease from 0.5, so a finished pulse rests at `fromScale`.
    case Kind::ScalePulse: {
      // There and back within one cycle.
      float k = Evaluate(ease, t < 0.5f ? t * 2 : 2 - t * 2);
      transform().SetLocalScale(Vector3::LerpUnclamped(fromScale, toScale, k));
      break;
    }
    case Kind::Fade: {
      float a = Mathf::LerpUnclamped(fromAlpha, toAlpha, Evaluate(ease, t));
      // The Graphic's own alpha is touched only when the object has no CanvasGroup.
      if (CanvasGroup* g = GetComponent<CanvasGroup>())
        g->setAlpha(a);
      else if (Graphic* gr = GetComponent<Graphic>())
        gr->color.a = Mathf::Clamp01(a);
      break;
    }
    case Kind::Slide:
      if (RectTransform* rt = GetComponent<RectTransform>())
        rt->anchoredPosition = fromPosition + (toPosition - fromPosition) * Evaluate(ease, t);
      break;
  }
}

}  // namespace gs
