#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/render/ActiveSet.h"
#include "engine/render/RenderTexture.h"

namespace gs {

class Camera;
class Transform;

// A top-down orthographic camera that follows a target and draws into a texture for the
// minimap image. North (world +Z) is up in the image. Adds its Camera if the object has
// none. Do not tag it MainCamera: it draws only into its texture.
class MinimapCamera : public Component {
 public:
  MinimapCamera();
  ~MinimapCamera() override;

  Handle<Transform> target;
  float height = 150.0f;    // above the target
  float viewRadius = 60.0f; // half the height of the area shown, in metres
  int textureSize = 256;

  Camera* camera() const { return camera_; }
  // Exists from construction (so a scene builder can hand it to a UI image at once) and
  // keeps its id when textureSize changes.
  const std::shared_ptr<RenderTexture>& texture() const { return texture_; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  static const std::vector<MinimapCamera*>& active();

  // Moves the camera above the target now (LateUpdate does it every frame).
  void Follow();

 private:
  friend class ActiveSet<MinimapCamera>;
  int32_t activeSlot_ = -1;
  Camera* camera_ = nullptr;
  std::shared_ptr<RenderTexture> texture_;
};

}  // namespace gs
