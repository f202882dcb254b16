#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/loop/Event.h"
#include "engine/object/Handle.h"
#include "engine/physics/Physics.h"

namespace gs {

class Material;

// On the play camera: every physics step a sphere is swept from the camera toward the
// creature, stopping short of it, and every building it meets turns see-through. So that
// nothing hides the creature's upper body, not even a roof right beside it, thinner sweeps
// also run from the camera to points spread over that part of its body (from its capsule),
// once a frame after the camera has moved.
class OccluderCamera : public Component {
 public:
  Handle<Transform> m_player;
  uint32_t mask = Layers::kAll;
  float m_radiusOffset = 1.5f;
  std::shared_ptr<Material> TransparentMaterial;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  float castLength() const { return m_dist; }
  // Radius of the sweeps to the upper body: a little more than the buildings' drawn trim.
  float sightRadius = 0.6f;

 private:
  float m_dist = 1;
  EventToken placed_;
  // Kept, the cast runs every physics step, with room from the start for more buildings
  // than stand between the camera and the creature: a view down a dense street must not
  // grow it in the middle of play.
  std::vector<RaycastHit> hits_ = [] {
    std::vector<RaycastHit> v;
    v.reserve(32);
    return v;
  }();
  // What the sweeps to the upper body touched, kept for the same reason.
  std::vector<Collider*> swept_ = [] {
    std::vector<Collider*> v;
    v.reserve(32);
    return v;
  }();
  float m_radius = 3;

  void Test(bool upperBody);
  void FadeHits();
  void Fade(Collider* c);
};

}  // namespace gs
