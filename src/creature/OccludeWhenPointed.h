#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Material;
class MeshRenderer;

// On a building that may stand between the camera and the creature: while the camera's
// test keeps hitting it, it is drawn with the see-through material, and about 0.1 s after
// the last hit it takes its own back. A building's model is several meshes; all of them
// switch together.
class OccludeWhenPointed : public Component {
 public:
  bool m_Switched = false;

  void Start() override;
  void Update() override;

  void ChangeMatAlpha(const std::shared_ptr<Material>& _tmat);

  float timer() const { return _Timer; }
  bool hasRenderer() const { return !m_Renderer.empty(); }

 private:
  void Restore();

  float m_OcclusionTime = 0.1f;
  float _Timer = 0;
  std::vector<std::shared_ptr<Material>> m_StartMat;
  std::vector<Handle<MeshRenderer>> m_Renderer;
};

}  // namespace gs
