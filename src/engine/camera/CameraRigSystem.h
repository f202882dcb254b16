#pragma once
#include "engine/hub/EngineSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/loop/Event.h"
#include "engine/object/Handle.h"

namespace gs {

// After LateUpdate: picks the live rig, moves it, and puts the main camera (Camera::main)
// on its pose and lens. When the live rig changes the camera blends from where it was to
// the new rig over `blendTime` seconds with ease-in-out; a rig that starts a blend keeps
// moving while it is still enabled. A change in the middle of a blend starts the new blend
// from the pose the camera had at that moment. The first rig ever taken is cut to. A live
// rig with a RigPullIn has the output kept out of walls.
class CameraRigSystem : public EngineSystem {
 public:
  CameraRigSystem();
  ~CameraRigSystem() override;
  CameraRigSystem(const CameraRigSystem&) = delete;
  CameraRigSystem& operator=(const CameraRigSystem&) = delete;
  static CameraRigSystem* current() { return current_; }

  float blendTime = 2.0f;
  bool ignoreTimeScale = false;
  // Jolts of the camera (a collapse nearby); the player can switch them off.
  bool shakeEnabled = true;
  // Up to `amplitude` units off its place, fading out over `seconds` of game time; a stronger
  // jolt takes over a weaker one still running. The rigs' own poses are not moved.
  void Shake(float amplitude, float seconds);
  // Where the jolt puts the camera this frame, relative to the rigs' pose.
  Vector3 shakeOffset() const { return shakeOffset_; }

  // The highest-priority enabled rig (as chosen at the last update), or nullptr.
  VirtualCamera* liveRig() const { return live_.get(); }
  bool isBlending() const { return blending_; }
  // Fraction of the blend time elapsed (0..1); 1 when not blending.
  float blendProgress() const;
  // The eased weight of the new rig.
  float blendWeight() const;
  const CameraPose& output() const { return output_; }
  bool hasOutput() const { return hasOutput_; }

  // Picks the highest-priority enabled rig now (ties: the latest enabled or re-prioritised).
  static VirtualCamera* PickLive();

  void AfterLateUpdate() override;

  // Raised once the main camera has been put on the live rig this frame, for what must
  // follow the camera's final pose in the same frame (labels over fighters, the test for
  // what stands in the view).
  static Event<> placed;

 private:
  static void KeepAimDuringBlend(const VirtualCamera* from, const VirtualCamera& to, const CameraPose& a,
                                 const CameraPose& b, float w, CameraPose& out);
  Handle<VirtualCamera> live_;
  Handle<VirtualCamera> from_;
  CameraPose fromPose_;
  CameraPose output_;
  bool hasOutput_ = false;
  bool blending_ = false;
  float elapsed_ = 0;
  float shakeAmplitude_ = 0, shakeLength_ = 0, shakeLeft_ = 0, shakeClock_ = 0;
  Vector3 shakeOffset_{};
  static CameraRigSystem* current_;
};

CameraPose BlendPoses(const CameraPose& a, const CameraPose& b, float t);

}  // namespace gs
