#include "engine/camera/CameraRigSystem.h"

#include <algorithm>
#include <cmath>


#include "engine/camera/Camera.h"
#include "engine/camera/RigPullIn.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace gs {

CameraRigSystem* CameraRigSystem::current_ = nullptr;
Event<> CameraRigSystem::placed;

GS_RESET_STATICS(CameraRigSystem) { CameraRigSystem::placed.Clear(); }

CameraRigSystem::CameraRigSystem() { current_ = this; }
CameraRigSystem::~CameraRigSystem() {
  if (current_ == this) current_ = nullptr;
}

CameraPose BlendPoses(const CameraPose& a, const CameraPose& b, float t) {
  CameraPose p;
  p.position = Vector3::Lerp(a.position, b.position, t);
  p.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
  p.lens.fieldOfView = Mathf::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t);
  p.lens.nearClipPlane = Mathf::Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
  p.lens.farClipPlane = Mathf::Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t);
  return p;
}

namespace {

// How far a pose looks off the point: the turn from the line to the point onto its view.
Quaternion AimError(const CameraPose& p, Vector3 aim) {
  const Vector3 to = aim - p.position;
  if (to.sqrMagnitude() < 1e-6f) return Quaternion::identity();
  return Quaternion::FromToRotation(to.normalized(), p.rotation * Vector3::forward());
}

}  // namespace

// Blending two rigs that both look at something by turning the view separately from the
// place would, half way round a target, look past it: the blended view looks instead at
// the blended aim point (off it as far as the rigs themselves look off theirs).
void CameraRigSystem::KeepAimDuringBlend(const VirtualCamera* from, const VirtualCamera& to, const CameraPose& a,
                                         const CameraPose& b, float w, CameraPose& out) {
  const Transform* fromAim = from ? from->lookAt.get() : nullptr;
  const Transform* toAim = to.lookAt.get();
  if (!fromAim || !toAim) return;
  const Vector3 aimA = fromAim->position() + from->AimOffset(*fromAim), aimB = toAim->position() + to.AimOffset(*toAim);
  const Vector3 look = Vector3::Lerp(aimA, aimB, w) - out.position;
  if (look.sqrMagnitude() < 1e-6f) return;
  out.rotation = Quaternion::Slerp(AimError(a, aimA), AimError(b, aimB), w) * Quaternion::LookRotation(look);
}

VirtualCamera* CameraRigSystem::PickLive() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* r : VirtualCamera::enabledRigs())
    if (!best || r->priority() > best->priority() ||
        (r->priority() == best->priority() && r->liveStamp() > best->liveStamp()))
      best = r;
  return best;
}

float CameraRigSystem::blendProgress() const {
  if (!blending_ || blendTime <= 0) return 1;
  return Mathf::Clamp01(elapsed_ / blendTime);
}

float CameraRigSystem::blendWeight() const { return Mathf::SmoothStep(0, 1, blendProgress()); }

void CameraRigSystem::Shake(float amplitude, float seconds) {
  if (!shakeEnabled || !(amplitude > 0) || !(seconds > 0)) return;
  const float now = shakeLength_ > 0 ? shakeAmplitude_ * shakeLeft_ / shakeLength_ : 0;
  if (amplitude < now) return;
  shakeAmplitude_ = amplitude;
  shakeLength_ = shakeLeft_ = seconds;
}

void CameraRigSystem::AfterLateUpdate() {
  const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  VirtualCamera* next = PickLive();
  VirtualCamera* prev = live_.get();
  if (next != prev) {
    if (next && hasOutput_ && blendTime > 0) {
      // Mid-blend, start from what the camera showed; otherwise from the old rig, live.
      from_ = blending_ ? nullptr : prev;
      fromPose_ = output_;
      blending_ = true;
      elapsed_ = 0;
    } else {
      blending_ = false;
      from_.reset();
    }
    live_ = next;
  } else if (blending_) {
    elapsed_ += dt;
    // Frame times summed in floats fall a hair short of a whole blend time.
    if (elapsed_ + 1e-4f >= blendTime) {
      blending_ = false;
      from_.reset();
    }
  }
  if (!next) {  // no rig: the camera stays where the game put it
    placed.Raise();
    return;
  }

  next->UpdateRig(dt);
  if (blending_) {
    if (VirtualCamera* f = from_.get(); f && f->isActiveAndEnabled()) {
      f->UpdateRig(dt);
      fromPose_ = f->pose();
    } else if (Transform* aim = f ? f->lookAt.get() : nullptr) {
      // A rig switched off stays where it was but keeps its target in sight, so a target
      // walking on during the blend does not slip out of the view.
      const Vector3 look = aim->position() + f->AimOffset(*aim) - fromPose_.position;
      if (look.sqrMagnitude() > 1e-6f) fromPose_.rotation = Quaternion::LookRotation(look);
    }
    output_ = BlendPoses(fromPose_, next->pose(), blendWeight());
    KeepAimDuringBlend(from_.get(), *next, fromPose_, next->pose(), blendWeight(), output_);
  } else {
    output_ = next->pose();
  }
  if (auto* pull = next->GetComponent<RigPullIn>()) output_ = pull->Resolve(output_, *next, dt);
  hasOutput_ = true;

  shakeOffset_ = {};
  if (shakeLeft_ > 0 && shakeEnabled) {
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    shakeClock_ += dt;
    // Two incommensurate wobbles across and up the view, fading linearly: no random draw,
    // so a jolt never changes the game's random sequence.
    const float a = shakeAmplitude_ * (shakeLength_ > 0 ? shakeLeft_ / shakeLength_ : 0);
    const Vector3 right = output_.rotation * Vector3{1, 0, 0}, up = output_.rotation * Vector3{0, 1, 0};
    shakeOffset_ = right * (a * std::sin(shakeClock_ * 53.0f)) + up * (a * std::sin(shakeClock_ * 41.0f + 1.3f));
  }
  if (Camera* cam = Camera::main()) {
    cam->transform().SetPositionAndRotation(output_.position + shakeOffset_, output_.rotation);
    cam->fieldOfView = output_.lens.fieldOfView;
    cam->nearClipPlane = output_.lens.nearClipPlane;
    cam->farClipPlane = output_.lens.farClipPlane;
  }
  placed.Raise();
}

}  // namespace gs
