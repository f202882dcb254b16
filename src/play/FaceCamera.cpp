/*
 * Copies the main camera's rotation in LateUpdate; without a camera nothing changes.
 */
#include "play/FaceCamera.h"

#include "engine/camera/Camera.h"

namespace gs {

void FaceCamera::LateUpdate() {
  if (Camera* cam = Camera::main()) transform().SetRotation(cam->transform().rotation());
}

}  // namespace gs
