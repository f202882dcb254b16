#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;

// Poses a toy robot model from its animator's states each frame: the parts under the
// robot's root swing about the hips, neck, shoulders and hip joints. With the animator
// switched off (a ragdoll gone limp) the robot slumps to the ground.
class RobotRig : public Component {
 public:
  struct Pose {
    float drop = 0, lift = 0, tilt = 0, roll = 0;   // the whole robot, about its feet
    float torsoPitch = 0, torsoYaw = 0, torsoLift = 0;
    float headPitch = 0, headYaw = 0;
    Vector3 armL{}, armR{};  // euler degrees at the shoulders
    float legL = 0, legR = 0, kneeBend = 0;
    static Pose Lerp(const Pose& a, const Pose& b, float t);
  };

  Handle<Animator> animator;
  float smoothing = 14.0f;  // per second
  float hipHeight = 0.95f;
  float neckHeight = 1.72f;

  void Awake() override;
  void LateUpdate() override;

  // The pose the animator asks for now (`phase` is the rig's own cycle clock, 0..1).
  static Pose Evaluate(const Animator& a, float phase);
  static Pose Limp(float t);
  const Pose& pose() const { return pose_; }

 private:
  enum class Group { Legs, Torso, Head };
  struct Piece {
    Handle<Transform> t;
    Vector3 pos;
    Quaternion rot;
    Group group;
  };
  struct Limb {
    Handle<Transform> t;
    Quaternion rot;
    int which;  // 0 ArmL, 1 ArmR, 2 LegL, 3 LegR
  };
  void Apply();
  std::vector<Piece> pieces_;
  std::vector<Limb> limbs_;
  Pose pose_;
  float phase_ = 0;
  float limpTime_ = 0;
};

}  // namespace gs
