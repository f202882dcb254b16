#pragma once
#include <cstdint>

namespace gs {

// The engine clock. Game code reads time only through here, so a headless run with fixed
// frames is exactly repeatable.
struct TimeState {
  double time = 0;               // scaled seconds since start, at the start of this frame
  double unscaledTime = 0;
  double fixedTime = 0;
  double realtimeSinceStartup = 0;
  float deltaTime = 0;           // scaled
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333333f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  // During FixedUpdate, deltaTime is the fixed step.
  static float deltaTime() { return s_->inFixedStep ? s_->fixedDeltaTime : s_->deltaTime; }
  static float unscaledDeltaTime() { return s_->unscaledDeltaTime; }
  static float fixedDeltaTime() { return s_->fixedDeltaTime; }
  static float timeScale() { return s_->timeScale; }
  static void setTimeScale(float v) { s_->timeScale = v < 0 ? 0 : v; }
  static float time() { return static_cast<float>(s_->inFixedStep ? s_->fixedTime : s_->time); }
  static double timeAsDouble() { return s_->inFixedStep ? s_->fixedTime : s_->time; }
  static float unscaledTime() { return static_cast<float>(s_->unscaledTime); }
  static float fixedTime() { return static_cast<float>(s_->fixedTime); }
  static float realtimeSinceStartup() { return static_cast<float>(s_->realtimeSinceStartup); }
  static int64_t frameCount() { return s_->frameCount; }

  static TimeState& state() { return *s_; }
  static void Bind(TimeState* s) { s_ = s ? s : &fallback_; }

 private:
  static inline TimeState fallback_{};
  static inline TimeState* s_ = &fallback_;
};

}  // namespace gs
