#pragma once
#include <array>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;

// Poses a creature built from primitives from its animator: walk cycle, claw, foot and
// head attacks, jump, roar and death. Bones are the transforms the model's parts hang from.
class CreatureRig : public Component {
 public:
  enum Bone { Body, Head, Jaw, Tail, ArmL, ArmR, LegL, LegR, BoneCount };
  std::array<Handle<Transform>, BoneCount> bones;
  Handle<Transform> modelRoot;  // lifted and tilted as a whole
  Handle<Animator> animator;
  float walkCyclesPerSecond = 1.6f;

  struct Pose {
    std::array<Vector3, BoneCount> euler{};  // degrees, local to each bone's rest pose
    float bodyLift = 0;                      // metres
    float bodyPitch = 0;                     // degrees, leaning forward / falling over
  };
  // The pose for a state at normalised time t (0..1 through the clip), with the walk
  // phase for the legs.
  static Pose Evaluate(const std::string& state, float t, bool walking, float walkPhase);

  void Awake() override;
  void LateUpdate() override;

 private:
  std::array<Vector3, BoneCount> restPosition_{};
  std::array<Quaternion, BoneCount> restRotation_{};
  Vector3 rootRestPosition_{};
  float walkPhase_ = 0;
};

}  // namespace gs
