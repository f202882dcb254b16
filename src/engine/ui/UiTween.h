#pragma once
#include "engine/loop/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace gs {

// An authored animation on a UI object, restartable from the beginning at any time:
//  - ScalePulse: local scale from `fromScale` to `toScale` and back within one duration;
//  - Fade: the object's CanvasGroup alpha (or its Graphic's colour alpha) from→to;
//  - Slide: the RectTransform's anchoredPosition from→to.
// Runs in real time by default, so menus animate while the game is paused.
class UiTween : public Component {
 public:
  enum class Kind { ScalePulse, Fade, Slide };
  enum class Loop { Once, Repeat, PingPong };
  enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InOutSine };

  Kind kind = Kind::ScalePulse;
  Loop loop = Loop::Once;
  Ease ease = Ease::InOutQuad;
  float duration = 0.5f;
  float delay = 0;
  bool playOnEnable = true;
  bool ignoreTimeScale = true;
  Vector3 fromScale{1, 1, 1}, toScale{1.15f, 1.15f, 1};
  float fromAlpha = 0, toAlpha = 1;
  Vector2 fromPosition{}, toPosition{};
  Event<> onComplete;  // a Once tween reaching its end

  // From the start: the first value is applied at once.
  void Restart();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // 0..1 through the current cycle, before easing.
  float progress() const;

  void OnEnable() override;
  void Update() override;

  static float Evaluate(Ease e, float t);

 private:
  void Apply(float t);
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace gs
