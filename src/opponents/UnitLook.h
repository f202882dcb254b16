#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;
class MeshRenderer;
class ParticleBurst;

// Spins a helicopter's rotor (degrees per second about its own vertical axis) while its
// flight is switched on; a helicopter that is shot down lets it wind down to a stop.
class RotorSpin : public Component {
 public:
  float speed = 900;
  float windDown = 1.5f;  // seconds to stop once shot down

  void Start() override;
  void Update() override;

 private:
  Handle<Component> flight_;
  float factor_ = 1;
};

// Swings a civilian's arms and legs while it walks (pairs swing in opposite phase).
class LimbSwing : public Component {
 public:
  std::vector<Handle<Transform>> forward;   // swing forward when the phase is positive
  std::vector<Handle<Transform>> backward;  // the opposite limbs
  float amplitude = 35;                     // degrees
  float frequency = 2.2f;                   // swings per second

  void OnEnable() override;
  void Update() override;

 private:
  float phase_ = 0;
};

// The look of a destroyed tank: its "Die" state chars the model and lets smoke rise from
// the wreck, a fresh puff every `smokeEvery` seconds, for as long as the wreck stands.
class TankWreck : public Component {
 public:
  Handle<GameObject> model;
  Handle<GameObject> smoke;  // inactive until the tank is destroyed; its bursts replay
  float smokeEvery = 2.5f;

  void Awake() override;
  void Update() override;
  void Wreck();
  bool wrecked() const { return wrecked_; }

 private:
  bool wrecked_ = false;
  float sinceSmoke_ = 0;
};

}  // namespace gs
