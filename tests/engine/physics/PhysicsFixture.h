/*
 * Builds a TestApp with physics installed for each test and offers helpers that make box objects
 * and advance the simulation. Tests derive from PhysicsTest, place boxes, then either call Step
 * for bare physics steps or run frames through app. Two small components can be attached to
 * objects: one logs contacts by kind, the other drives a body.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace gs::test {

// Records every contact hook its object receives.
class ContactLog : public Component {
 public:
  struct Hit {
    // A string of its own, so it stays readable after the other object is destroyed; otherCollider
    // is a plain pointer and does not.
    std::string other;
    ContactPoint contact;
    Vector3 relativeVelocity;
    Collider* otherCollider;
  };
  void OnTriggerEnter(Collider& other) override { triggers.push_back(other.gameObject()->name()); }
  void OnCollisionEnter(Collision& c) override {
    collisions.push_back({c.gameObject()->name(), c.contact(), c.relativeVelocity(), c.collider()});
  }
  std::vector<std::string> triggers;
  std::vector<Hit> collisions;
};

// Moves its body at a constant velocity through MovePosition, every physics step.
class Mover : public Component {
 public:
  explicit Mover(Vector3 v) : velocity(v) {}
  void FixedUpdate() override {
    if (auto* rb = GetComponent<Rigidbody>()) rb->MovePosition(rb->position() + velocity * Time::deltaTime());
  }
  Vector3 velocity;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // Must stay declared before physics: members are built in declaration order, and InstallPhysics
  // needs a finished app.
  TestApp app;
  PhysicsSystem& physics = InstallPhysics(app);

  // One physics step outside the frame loop.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) physics.FixedStep(Time::fixedDeltaTime());
  }
  GameObject* StaticBox(const std::string& name, Vector3 pos, Vector3 size = Vector3::one(), int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->setLayer(layer);
    go->transform().SetPosition(pos);
    // Added after layer and position, so the collider starts out with both.
    go->AddComponent<BoxCollider>(size);
    return go;
  }
  // A dynamic (or kinematic) box with its body added before its collider.
  GameObject* BodyBox(const std::string& name, Vector3 pos, Vector3 size = Vector3::one(), float mass = 1.0f,
                      bool kinematic = false) {
    // Created inactive and switched on last, so the object first becomes active with position,
    // mass, kinematic flag and collider all set.
    GameObject* go = GameObject::Create(name, nullptr, false);
    go->transform().SetPosition(pos);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->setMass(mass);
    rb->setIsKinematic(kinematic);
    go->AddComponent<BoxCollider>(size);
    go->SetActive(true);
    return go;
  }
};

}  // namespace gs::test
