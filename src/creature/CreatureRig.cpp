/*
 * Builds the creature's animation in code from the animator's state. Each LateUpdate reads the
 * state name, clip time and walk settings, advances a looping walk phase and hands them to
 * Evaluate, which touches no member and returns angles and body offsets. LateUpdate then lays that
 * pose over the rest transforms captured in Awake, so the bones and modelRoot must be assigned
 * before Awake runs.
 */
#include "creature/CreatureRig.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"

namespace gs {

namespace {
// 0 → 1 → 0 over t in [0, 1], peaking at `peak`.
float Hump(float t, float peak = 0.4f) {
  t = Mathf::Clamp01(t);
  // With the default peak, t = 0.2 gives 0.5, 0.4 gives 1 and 0.7 gives 0.5 again. The peak must
  // lie strictly between 0 and 1, as both it and its complement are divisors.
  return t < peak ? t / peak : 1.0f - (t - peak) / (1.0f - peak);
}
}  // namespace

CreatureRig::Pose CreatureRig::Evaluate(const std::string& state, float t, bool walking, float walkPhase) {
  Pose p;
  const float swing = std::sin(walkPhase * 2.0f * Mathf::PI);
  const bool running = state == "Run";
  // The walking flag lays the stride under whatever state is playing. The branches below overwrite
  // just the axes they set, so a "Claw" on the move keeps its legs swinging while both arms leave
  // the stride.
  if (walking || state == "Walk" || running) {
    p.euler[LegL].x = 28 * swing;
    p.euler[LegR].x = -28 * swing;
    p.euler[ArmL].x = -18 * swing;
    p.euler[ArmR].x = 18 * swing;
    p.euler[Tail].y = 12 * swing;
    p.bodyLift = 0.08f * std::fabs(swing);
  } else {
    // Idle: a slow breath and a lazy tail.
    p.euler[Tail].y = 6 * swing;
    p.euler[Head].x = 2 * swing;
  }
  const float h = Hump(t);
  // Matches "Idle0" to "Idle6" only; plain "Idle" keeps the breathing pose from above. The length
  // is tested first so that state[4] exists.
  if (state.size() == 5 && state.compare(0, 4, "Idle") == 0 && state[4] >= '0' && state[4] <= '6') {
    // The selection stage's idle variants, one gesture per clip.
    const float w = std::sin(t * 2.0f * Mathf::PI);
    switch (state[4] - '0') {
      case 0: p.euler[Head].y = 30 * w; break;                                    // looks around
      case 1: p.euler[Tail].y = 30 * w; p.bodyLift = 0.05f * h; break;            // wags its tail
      case 2: p.euler[ArmL].x = p.euler[ArmR].x = -50 * h; break;                 // flexes
      case 3: p.euler[LegL].x = -40 * Hump(t, 0.25f); p.bodyLift = 0.15f * h; break;  // stamps
      case 4: p.euler[Head].z = 15 * w; p.euler[Jaw].x = 20 * h; break;           // shakes its head
      case 5: p.bodyPitch = 12 * h; p.euler[Head].x = 20 * h; break;              // sniffs the ground
      default: p.bodyLift = -0.2f * h; p.euler[ArmL].z = 30 * h; p.euler[ArmR].z = -30 * h; break;  // crouches
    }
  } else if (state == "Claw") {
    p.euler[ArmR].x = -110 * h;
    p.euler[ArmR].z = 30 * h;
    p.euler[ArmL].x = -40 * h;
    p.bodyPitch = 10 * h;
  } else if (state == "Foot") {
    p.euler[LegR].x = -70 * h;
    p.bodyLift = 0.3f * h;
    p.bodyPitch = -6 * h;
  } else if (state == "Head") {
    p.euler[Head].x = 35 * h;
    p.euler[Jaw].x = 40 * Hump(t, 0.3f);
    p.bodyPitch = 18 * h;
  } else if (state == "Jump") {
    p.euler[LegL].x = p.euler[LegR].x = -40 * h;
    p.euler[ArmL].x = p.euler[ArmR].x = -60 * h;
  } else if (state == "FinalRoar") {
    p.euler[Head].x = -35 * h;
    p.euler[Jaw].x = 45 * h;
    p.euler[ArmL].z = 60 * h;
    p.euler[ArmR].z = -60 * h;
    p.bodyPitch = -10 * h;
  } else if (state == "BeamStart" || state == "Beam") {
    // Head thrust forward, jaw wide, arms braced: the beam pours from the mouth.
    const float k = state == "Beam" ? 1.0f : Mathf::Clamp01(t * 2);
    // k reaches 1 halfway through "BeamStart" and is 1 throughout "Beam", so the change between
    // them does not jerk the pose.
    p.euler[Head].x = 18 * k;
    p.euler[Jaw].x = 42 * k;
    p.euler[ArmL].x = p.euler[ArmR].x = -35 * k;
    p.bodyPitch = 8 * k;
  } else if (state == "JumpAttack") {
    // Crouch, leap with arms raised, slam down.
    const float crouch = Hump(t, 0.2f) * (t < 0.3f ? 1.0f : 0.0f);
    // The leap fills 0.3 to 0.93 of the clip, rescaled to 0..1: at t = 0.615 the hump is at its
    // peak and the body is 2.5 up.
    const float air = t > 0.3f && t < 0.93f ? Hump((t - 0.3f) / 0.63f, 0.5f) : 0.0f;
    p.euler[LegL].x = p.euler[LegR].x = -45 * crouch;
    p.euler[ArmL].x = p.euler[ArmR].x = -150 * air;
    p.bodyLift = -0.4f * crouch + 2.5f * air;
    // The slam begins at 0.9 and peaks at 0.93, just as the leap comes down.
    p.bodyPitch = t > 0.9f ? 14 * Hump((t - 0.9f) / 0.1f, 0.3f) : 0.0f;
  } else if (running) {
    // "Run" has already been through the stride block, so this widens its swing from 28 to 42
    // degrees.
    p.euler[LegL].x *= 1.5f;
    p.euler[LegR].x *= 1.5f;
    p.bodyPitch = 16;
    p.euler[Head].x = -10;
  } else if (state == "Death") {
    float fall = Mathf::SmoothStep(0, 1, t);
    p.bodyPitch = -85 * fall;
    p.euler[Head].x = -20 * fall;
    p.euler[ArmL].z = 50 * fall;
    p.euler[ArmR].z = -50 * fall;
  }
  return p;
}

// The rest pose is taken once. LateUpdate starts from it every frame; starting from the current
// transforms would add each pose to the last.
void CreatureRig::Awake() {
  if (Transform* r = modelRoot.get()) rootRestPosition_ = r->localPosition();
  for (int b = 0; b < BoneCount; ++b)
    if (Transform* t = bones[static_cast<size_t>(b)].get()) {
      restPosition_[static_cast<size_t>(b)] = t->localPosition();
      restRotation_[static_cast<size_t>(b)] = t->localRotation();
    }
}

void CreatureRig::LateUpdate() {
  Animator* a = animator.get();
  std::string state = "Idle";
  float t = 0;
  bool walking = false;
  float speed = 1;
  if (a) {
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    state = std::string(info.name);
    t = info.normalizedTime;
    walking = a->GetBool("Walking");
    speed = std::max(0.2f, a->GetFloat("WalkMultiplier"));
  }
  // The phase stays within one cycle. At the default 1.6 cycles a second, a WalkMultiplier of 2
  // gives 3.2, and standing still gives 0.48 for the breath and tail.
  walkPhase_ = Mathf::Repeat(walkPhase_ + Time::deltaTime() * walkCyclesPerSecond * (walking ? speed : 0.3f), 1.0f);
  Pose p = Evaluate(state, Mathf::Repeat(t, 1.0f), walking, walkPhase_);
  for (int b = 0; b < BoneCount; ++b) {
    Transform* tr = bones[static_cast<size_t>(b)].get();
    if (!tr) continue;
    size_t i = static_cast<size_t>(b);
    // The rest rotation comes first, so the pose angles turn about the bone's own rest axes.
    tr->SetLocalRotation(restRotation_[i] * Quaternion::Euler(p.euler[i]));
  }
  if (Transform* r = modelRoot.get()) {
    r->SetLocalPosition(rootRestPosition_ + Vector3{0, p.bodyLift, 0});
    // Unlike the lift, which adds to the rest position, the pitch replaces modelRoot's local
    // rotation, so a tilt built into that transform does not survive.
    r->SetLocalRotation(Quaternion::Euler(p.bodyPitch, 0, 0));
  }
}

}  // namespace gs
