#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/physics/Physics.h"

namespace gs {

class Material;

// On the play camera: every physics step a sphere is swept from the camera toward the
// creature, stopping short of it, and every building it meets turns see-through.
class OccluderCamera : public Component {
 public:
  Handle<Transform> m_player;
  uint32_t mask = Layers::kAll;
  float m_radiusOffset = 1.5f;
  std::shared_ptr<Material> TransparentMaterial;

  void Start() override;
  void FixedUpdate() override;

  float castLength() const { return m_dist; }

 private:
  float m_dist = 1;
  // Kept, the cast runs every physics step, with room from the start for more buildings
  // than stand between the camera and the creature: a view down a dense street must not
  // grow it in the middle of play.
  std::vector<RaycastHit> hits_ = [] {
    std::vector<RaycastHit> v;
    v.reserve(32);
    return v;
  }();
  float m_radius = 3;
};

}  // namespace gs
