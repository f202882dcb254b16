/*
 * Turns animator states into a procedural pose and lays it over the model's rest transforms. Awake
 * records where the parts and limbs rest; LateUpdate then takes a target from Evaluate, or from
 * Limp while the animator is missing or off, eases pose_ towards it and calls Apply. Evaluate
 * stacks its sources in order: breathing, walk cycle, base-layer state, then the higher layers by
 * weight. The parts must be at rest when Awake runs, since each frame's placement is computed from
 * that record.
 */
#include "showcase/RobotRig.h"

#include <cmath>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

namespace gs {

namespace {

bool Starts(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Rises from 0 to 1 at t = 0.5 and falls back to 0; the clamp holds it there once t passes 1, so a
// one-off motion ends at rest.
float Hump(float t) {
  t = Mathf::Clamp01(t);
  return std::sin(t * Mathf::PI);
}

// A rigid move: rotate about a pivot, then shift.
struct Move {
  Quaternion q = Quaternion::identity();
  Vector3 t{};
  // Equals q * (p - pivot) + pivot + shift with the constant part gathered into t, so the pivot
  // itself moves only by shift.
  static Move About(Vector3 pivot, Quaternion q, Vector3 shift = {}) { return {q, pivot - q * pivot + shift}; }
  // Applies inner first and this move second, which is how a torso turn gets carried along by the
  // whole body's tilt.
  Move then(const Move& inner) const { return {q * inner.q, q * inner.t + t}; }
  Vector3 apply(Vector3 p) const { return q * p + t; }
};

// The poses of the robot's named states; each sets what it moves and leaves the rest.
void StatePose(std::string_view s, float t, float swing, RobotRig::Pose& p) {
  const float h = Hump(t);
  if (s == "Fly" || Starts(s, "0fly") || s == "2fly") {
    p.lift = 0.45f + 0.08f * swing;
    p.legL = 18 + 6 * swing;
    p.legR = 14 - 6 * swing;
    p.armL.z = 40;
    p.armR.z = -40;
    p.torsoPitch = 10;
    // Replaces both arm vectors, so the sideways 40 degrees set above is dropped for this state.
    if (s == "0flyB") p.torsoPitch = 25, p.armL = {-160, 0, 0}, p.armR = {-160, 0, 0};
  } else if (s == "Set0" || s == "0groundA") {  // a crouch, blades ready
    p.drop = 0.15f;
    p.kneeBend = 30;
    p.torsoPitch = 18;
    p.armL = {-60, 0, 30};
    p.armR = {-20, 0, -50};
    p.headPitch = -10;
  } else if (s == "Set1" || s == "0groundB") {  // a friendly wave
    p.armR = {0, 0, -150 + 20 * swing};
    p.headYaw = 10 * swing;
  } else if (s == "Set2" || s == "0groundC") {  // a flex
    p.armL = {0, 0, 90};
    p.armR = {0, 0, -90};
    p.armL.x = -40 * (0.5f + 0.5f * swing);
    p.armR.x = -40 * (0.5f + 0.5f * swing);
    p.drop = 0.08f;
    p.kneeBend = 15;
  } else if (s == "Set3" || s == "0groundD") {  // bouncing on its toes
    p.lift = 0.12f * std::fabs(swing);
    p.armL = {-30 * swing, 0, 20};
    p.armR = {30 * swing, 0, -20};
  } else if (s == "Set4") {  // a bow
    p.torsoPitch = 35 * (0.5f + 0.5f * swing);
    p.armL = {-20, 0, 10};
    p.armR = {-80, 0, -10};
  } else if (s == "Set5") {  // hammering
    p.armR = {-120 + 80 * swing, 0, -10};
    p.armL = {-40, 0, 10};
    p.torsoPitch = 8 + 6 * swing;
  } else if (s == "Special1") {  // a dance
    p.torsoYaw = 25 * swing;
    p.armL = {-90, 0, 40 * swing};
    p.armR = {-90, 0, 40 * swing};
    p.lift = 0.06f * std::fabs(swing);
  } else if (s == "Special2") {  // a salute
    p.armR = {-150, 0, -40};
    p.headPitch = -8;
  } else if (s == "1ground" || s == "2groundA") {
    p.headYaw = 20 * swing;
  } else if (s == "2groundB") {
    p.drop = 0.2f;
    p.kneeBend = 40;
    p.torsoPitch = 10;
  } else if (s == "2groundC") {
    p.torsoYaw = 30;
    p.headYaw = -30;
  } else if (s == "Jump" || s == "Air") {
    p.legL = p.legR = -25;
    p.kneeBend = 20;
    p.armL = {-50, 0, 20};
    p.armR = {-50, 0, -20};
  } else if (s == "grab") {
    p.torsoPitch = 30 * h;
    p.armR = {-70 * h, 0, 0};
    p.drop = 0.15f * h;
    p.kneeBend = 25 * h;
  } else if (s == "Stagger") {
    p.torsoPitch = -12 + 6 * std::sin(t * 40.0f);
    p.headPitch = -15;
    p.armL.z = 30;
    p.armR.z = -30;
  } else if (s == "hitforward") {
    p.torsoPitch = 30 * h;
    p.headPitch = 20 * h;
  } else if (s == "hitbackwards") {
    p.torsoPitch = -30 * h;
    p.headPitch = -25 * h;
    p.armL.z = 40 * h;
    p.armR.z = -40 * h;
  } else if (s == "dieforward" || s == "diebackwards") {
    // No hump here: the clamp keeps the fall at 1 after the state ends, so the robot stays down.
    const float fall = Mathf::SmoothStep(0, 1, Mathf::Clamp01(t));
    p.tilt = (s == "dieforward" ? 88.0f : -88.0f) * fall;
    // Tilting 88 degrees about the feet brings the body's axis almost to floor level; the lift
    // holds it above that.
    p.lift = 0.35f * fall;
    p.armL.z = 60 * fall;
    p.armR.z = -60 * fall;
    p.headPitch = (s == "dieforward" ? 20.0f : -20.0f) * fall;
  }
}

}  // namespace

RobotRig::Pose RobotRig::Pose::Lerp(const Pose& a, const Pose& b, float t) {
  auto l = [t](float x, float y) { return x + (y - x) * t; };
  Pose p;
  p.drop = l(a.drop, b.drop);
  p.lift = l(a.lift, b.lift);
  p.tilt = l(a.tilt, b.tilt);
  p.roll = l(a.roll, b.roll);
  p.torsoPitch = l(a.torsoPitch, b.torsoPitch);
  p.torsoYaw = l(a.torsoYaw, b.torsoYaw);
  p.torsoLift = l(a.torsoLift, b.torsoLift);
  p.headPitch = l(a.headPitch, b.headPitch);
  p.headYaw = l(a.headYaw, b.headYaw);
  p.armL = Vector3::LerpUnclamped(a.armL, b.armL, t);
  p.armR = Vector3::LerpUnclamped(a.armR, b.armR, t);
  p.legL = l(a.legL, b.legL);
  p.legR = l(a.legR, b.legR);
  p.kneeBend = l(a.kneeBend, b.kneeBend);
  return p;
}

RobotRig::Pose RobotRig::Evaluate(const Animator& a, float phase) {
  Pose p;
  const float swing = std::sin(phase * 2.0f * Mathf::PI);
  // Breathing under everything.
  p.torsoLift = 0.015f * swing;
  p.armL.z = 6;
  p.armR.z = -6;
  if (a.HasParameter("walk")) {  // the player's robot: its walk cycle
    const float walk = a.GetFloat("walk");
    const float strafe = a.GetFloat("strafe");
    // Diagonal input is capped at one full stride: walk 1 with strafe 1 gives 30 degrees, or 45
    // once run passes 1.5.
    const float stride = Mathf::Clamp(std::fabs(walk) + std::fabs(strafe), 0.0f, 1.0f) * (a.GetFloat("run") > 1.5f ? 45.0f : 30.0f);
    p.legL = stride * swing;
    p.legR = -stride * swing;
    p.armL.x = -0.6f * stride * swing;
    p.armR.x = 0.6f * stride * swing;
    p.lift = 0.04f * std::fabs(swing) * (stride > 0 ? 1.0f : 0.0f);
    p.torsoPitch = 6 * walk;
    p.roll = -6 * strafe;
  }
  // Runs after the walk cycle, so a state such as Jump replaces the leg swing, while a name
  // StatePose doesn't list leaves it alone.
  if (a.layerCount() > 0) {
    AnimatorStateInfo base = a.GetCurrentAnimatorStateInfo(0);
    StatePose(base.name, static_cast<float>(base.normalizedTime), swing, p);
  }
  for (int l = 1; l < a.layerCount(); ++l) {
    const float w = a.GetLayerWeight(l);
    if (w <= 0.01f) continue;
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(l);
    Pose held = p;
    // Tripling the wrapped time puts the kick in the first third of each loop, peaking at one
    // sixth; the clamp in Hump keeps the rest still.
    const float recoil = Hump(Mathf::Repeat(info.normalizedTime, 1.0f) * 3.0f);
    // Layer 1 is one-handed only when the animator has three or more layers; with two, it is the
    // rifle hold.
    if (l == 1 && a.layerCount() > 2) {  // one-handed: the right arm points the gun
      held.armR = {-90 + 12 * (info.IsName("Gun") ? recoil : 0), -16, 0};
    } else {  // two-handed: both arms forward on the rifle
      const float kick = info.IsName("Fire") ? 4 * std::sin(static_cast<float>(info.normalizedTime) * 60.0f)
                                              : (info.IsName("Shot") ? 10 * recoil : 0);
      held.armR = {-85 + kick, 0, 0};
      held.armL = {-80 + kick, 25, 0};
    }
    // A reaction is written over the gun hold, so fields it doesn't set, such as the left arm
    // during a two-handed grab, keep the aiming pose.
    if (info.IsName("hitforward") || info.IsName("hitbackwards") || info.IsName("grab"))
      StatePose(info.name, static_cast<float>(info.normalizedTime), swing, held);
    p = Pose::Lerp(p, held, w);
  }
  return p;
}

RobotRig::Pose RobotRig::Limp(float t) {
  Pose p;
  const float fall = Mathf::SmoothStep(0, 1, Mathf::Clamp01(t / 0.8f));
  p.drop = 0.55f * fall;
  p.tilt = -25 * fall;
  p.torsoPitch = 35 * fall;
  p.headPitch = 45 * fall;
  p.headYaw = 15 * fall;
  p.armL = {10 * fall, 0, 15 * fall};
  p.armR = {20 * fall, 0, -10 * fall};
  p.legL = -70 * fall;
  p.legR = -80 * fall;
  p.kneeBend = 0;
  return p;
}

void RobotRig::Awake() {
  pieces_.clear();
  limbs_.clear();
  Transform& root = transform();
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* c = root.GetChild(i);
    std::string_view n = c->gameObject()->name();
    Group g = Group::Torso;
    if (Starts(n, "LEGS_")) g = Group::Legs;
    else if (Starts(n, "HEAD_") || Starts(n, "FACE_")) g = Group::Head;
    else if (!(Starts(n, "BODY_") || Starts(n, "ARMS_") || Starts(n, "WINGS") || Starts(n, "Weapon"))) continue;
    pieces_.push_back({c, c->localPosition(), c->localRotation(), g});
    for (int k = 0; k < c->childCount(); ++k) {
      Transform* limb = c->GetChild(k);
      std::string_view ln = limb->gameObject()->name();
      int which = ln == "ArmL" ? 0 : ln == "ArmR" ? 1 : ln == "LegL" ? 2 : ln == "LegR" ? 3 : -1;
      if (which >= 0) limbs_.push_back({limb, limb->localRotation(), which});
    }
  }
}

void RobotRig::LateUpdate() {
  const float dt = Time::deltaTime();
  // The idle pace is 0.8 cycles per second and walking adds to it below: walk 1 at run 2 totals
  // 2.6.
  phase_ = Mathf::Repeat(phase_ + dt * 0.8f, 1.0f);
  Animator* a = animator.get();
  Pose target;
  if (a && a->isActiveAndEnabled()) {
    // Makes the next slump start from its beginning.
    limpTime_ = 0;
    target = Evaluate(*a, phase_);
    if (a->HasParameter("walk")) {
      // The walk cycle keeps pace with the stride.
      const float speed = std::fabs(a->GetFloat("walk")) + std::fabs(a->GetFloat("strafe"));
      phase_ = Mathf::Repeat(phase_ + dt * speed * a->GetFloat("run") * 0.9f, 1.0f);
    }
  } else {
    limpTime_ += dt;
    target = Limp(limpTime_);
  }
  // Exponential easing closes the gap at the same rate whatever the frame rate: with smoothing 14
  // and dt 1/60, one frame covers about 21 percent of it.
  pose_ = Pose::Lerp(pose_, target, 1.0f - std::exp(-smoothing * dt));
  Apply();
}

void RobotRig::Apply() {
  const Pose& p = pose_;
  const Move whole = Move::About({0, 0, 0}, Quaternion::Euler(p.tilt, 0, p.roll), {0, p.lift - p.drop, 0});
  // Chained onto the whole-body move, so tilt, roll and drop reach the torso and head too; the
  // legs take the whole-body move alone and stay put when the torso bends.
  const Move torso = whole.then(Move::About({0, hipHeight, 0}, Quaternion::Euler(p.torsoPitch, p.torsoYaw, 0),
                                            {0, p.torsoLift, 0}));
  const Move headMove = torso.then(Move::About({0, neckHeight, 0}, Quaternion::Euler(p.headPitch, p.headYaw, 0)));
  for (Piece& piece : pieces_) {
    Transform* t = piece.t.get();
    if (!t) continue;
    const Move& m = piece.group == Group::Legs ? whole : (piece.group == Group::Head ? headMove : torso);
    // Starts from the recorded rest position, not the current one, so rotations don't pile up from
    // frame to frame.
    t->SetLocalPosition(m.apply(piece.pos));
    t->SetLocalRotation(m.q * piece.rot);
  }
  for (Limb& limb : limbs_) {
    Transform* t = limb.t.get();
    if (!t) continue;
    Vector3 e = limb.which == 0 ? p.armL : limb.which == 1 ? p.armR : Vector3{limb.which == 2 ? p.legL : p.legR, 0, 0};
    // The limbs have no knee joint, so the bend comes off both hip pitches: legL 0 with kneeBend
    // 30 gives -30.
    if (limb.which >= 2) e.x -= p.kneeBend;
    t->SetLocalRotation(limb.rot * Quaternion::Euler(e));
  }
}

}  // namespace gs
