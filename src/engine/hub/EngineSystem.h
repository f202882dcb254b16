#pragma once

namespace gs {

// A platform facility plugged into the frame loop (input, physics, animation, cameras,
// rendering, audio). Each hook runs at its fixed point of the frame; see App::Frame.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}            // poll or inject input
  virtual void FixedStep(float /*dt*/) {} // after FixedUpdate: physics step and contact events
  virtual void AfterLateUpdate() {}       // animation evaluation, camera rigs
  virtual void Render() {}                // window only
  virtual void EndFrame() {}
  virtual void OnBackground() {}
  virtual void OnForeground() {}
};

}  // namespace gs
