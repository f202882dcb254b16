/*
 * Keeps a downward-looking orthographic camera above a target and its settings matched to a square
 * texture. Follow does all the work and rewrites the camera's settings on each call, so changes
 * belong in this component's fields, not in the Camera.
 */
#include "engine/render/MinimapCamera.h"

#include "engine/camera/Camera.h"
#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"

namespace gs {

namespace {
ActiveSet<MinimapCamera> minimaps;
}

GS_RESET_STATICS(MinimapCamera) { minimaps.Clear(); }

const std::vector<MinimapCamera*>& MinimapCamera::active() { return minimaps.items(); }

// textureSize is declared before texture_, so it already holds its default here.
MinimapCamera::MinimapCamera() : texture_(std::make_shared<RenderTexture>(textureSize, textureSize)) {
  minimaps.Join();
}

MinimapCamera::~MinimapCamera() { minimaps.Leave(); }

void MinimapCamera::Awake() {
  camera_ = GetComponent<Camera>();
  if (!camera_) camera_ = gameObject()->AddComponent<Camera>();
}

void MinimapCamera::OnEnable() {
  minimaps.Add(this, activeSlot_);
  // Places the camera at once instead of waiting for the first LateUpdate.
  Follow();
}

void MinimapCamera::OnDisable() { minimaps.Remove(activeSlot_); }

void MinimapCamera::LateUpdate() { Follow(); }

void MinimapCamera::Follow() {
  if (!camera_) return;
  // Resizes in place, so holders of the texture keep a valid pointer.
  if (texture_->width() != textureSize || texture_->height() != textureSize) texture_->Resize(textureSize, textureSize);
  camera_->orthographic = true;
  camera_->orthographicSize = viewRadius;
  camera_->targetWidth = texture_->width();
  camera_->targetHeight = texture_->height();
  camera_->nearClipPlane = 1.0f;
  // At height 150 this is 400, which reaches 250 below the target.
  camera_->farClipPlane = height * 2.0f + 100.0f;
  Transform& t = transform();
  if (Transform* goal = target.get()) t.SetPosition(goal->position() + Vector3::up() * height);
  // Looking straight down with world +Z at the top of the image.
  t.SetRotation(Quaternion::LookRotation(Vector3::down(), Vector3::forward()));
}

}  // namespace gs
