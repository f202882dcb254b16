/*
 * Builds a toy city street from primitive meshes, with a moving car, a bouncing ball, five
 * particle bursts and a minimap that targets the car. The work runs in two scene-builder steps:
 * camera and sun first, then the street. The second step creates the director before the builders
 * that fill in its windows, fading renderers and bursts, and the car before the minimap that needs
 * it. Building sizes and facade colours are drawn at random; the rest of the layout is fixed.
 */
#include "scenes/demo/DemoScene.h"

#include <array>

#include "platform/camera/Camera.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MinimapCamera.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/RenderSettings.h"
#include "scenes/demo/DemoDirector.h"
#include "scenes/demo/DemoMover.h"

namespace gs {

namespace {

// The warm, saturated toy palette of the city.
constexpr std::array<unsigned, 8> kFacades = {0xF2A65A, 0xE4572E, 0xF3C969, 0x76B041,
                                              0x17BEBB, 0xFFC914, 0xD1495B, 0x8E7DBE};

// Makes one rendered object. Position and scale are local, so a part given a parent is placed
// relative to it; without one they are world values.
MeshRenderer* Prim(const char* name, PrimitiveType shape, std::shared_ptr<Material> mat, Vector3 pos, Vector3 scale,
                   Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalScale(scale);
  return go->AddComponent<MeshRenderer>(Mesh::Primitive(shape), std::move(mat));
}

// Carries the objects that later builders need; the pointers own nothing and are used only within
// one build step.
struct Street {
  DemoDirector* director = nullptr;
  GameObject* car = nullptr;
};

void BuildGround() {
  Prim("Ground", PrimitiveType::Plane, Material::Create(Color::Hex(0x7DAF5B)), {0, 0, 40}, {220, 1, 220});
  // Lifted 0.01 above the ground plane, since coplanar surfaces would flicker in the depth test;
  // the stripes sit slightly higher still.
  Prim("Road", PrimitiveType::Plane, Material::Create(Color::Hex(0x3B3F46)), {0, 0.01f, 40}, {9, 1, 160});
  auto walk = Material::Create(Color::Hex(0xC9C2B6));
  Prim("Sidewalk L", PrimitiveType::Box, walk, {-6.0f, 0.1f, 40}, {3, 0.2f, 160});
  Prim("Sidewalk R", PrimitiveType::Box, walk, {6.0f, 0.1f, 40}, {3, 0.2f, 160});
  auto stripe = Material::Create(Color::Hex(0xF5F1E3));
  // Sixteen stripes, each 4 long, centred 10 apart from z = -30 to z = 120.
  for (int i = 0; i < 16; ++i)
    Prim("Stripe", PrimitiveType::Box, stripe, {0, 0.03f, -30.0f + i * 10.0f}, {0.3f, 0.02f, 4});
}

void BuildBuildings(Street& s) {
  auto roof = Material::Create(Color::Hex(0x5A4E4D));
  // One material shared by every window of the street, so a change made through the director's
  // pointer shows on all of them.
  s.director->windows = Material::Create(Color::Hex(0x2E4057));
  int n = 0;
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 12; ++i, ++n) {
      float h = Random::Range(6.0f, 22.0f);
      float w = Random::Range(6.0f, 8.5f);
      float d = Random::Range(6.0f, 8.5f);
      // The centre moves out by half the width, so the street face stays 12 from the middle
      // whatever w is: w = 8 gives a centre at 16 and a face at 12.
      Vector3 base{side * (12.0f + w * 0.5f), 0, -20.0f + i * 10.0f};
      GameObject* b = GameObject::Create("Building");
      b->setTag("Buildings");
      b->transform().SetPosition(base);
      auto facade = Material::Create(Color::Hex(kFacades[static_cast<size_t>(Random::Range(0, 8))]));
      // The body's centre is at half its height, so its base rests on y = 0.
      MeshRenderer* body = Prim("Body", PrimitiveType::Box, facade, {0, h * 0.5f, 0}, {w, h, d}, &b->transform());
      MeshRenderer* top = Prim("Roof", PrimitiveType::Box, roof, {0, h + 0.25f, 0}, {w + 0.4f, 0.5f, d + 0.4f},
                               &b->transform());
      // Windows on the street side, in floors of three metres.
      for (float y = 2.0f; y < h - 1.0f; y += 3.0f)
        for (float x = -w * 0.5f + 1.2f; x < w * 0.5f - 0.8f; x += 2.0f)
          Prim("Window", PrimitiveType::Box, s.director->windows, {-side * (w * 0.5f + 0.02f), y, x},
               {0.1f, 1.4f, 1.1f}, &b->transform());
      // Rooftops vary by position in the row: i = 1, 5, 9 get a tank and i = 3, 7, 11 a dome; the
      // even ones stay flat.
      switch (i % 4) {
        case 1:  // a water tower
          Prim("Tank", PrimitiveType::Cylinder, Material::Create(Color::Hex(0x9C6644)), {w * 0.2f, h + 1.8f, 0},
               {1.8f, 2.6f, 1.8f}, &b->transform());
          Prim("Cap", PrimitiveType::Cone, roof, {w * 0.2f, h + 3.6f, 0}, {2.0f, 1.0f, 2.0f}, &b->transform());
          break;
        case 3:  // a dome
          Prim("Dome", PrimitiveType::Sphere, Material::Create(Color::Hex(0xE9ECEF)), {0, h + 0.5f, 0},
               {w * 0.6f, w * 0.5f, w * 0.6f}, &b->transform());
          break;
        default:
          break;
      }
      // n runs on across both rows, so this matches one building only: the fourth on the negative
      // x side. Its windows and dome are not in the list.
      if (n == 3) s.director->fading = {body, top};
    }
  }
}

void BuildTrees() {
  auto trunk = Material::Create(Color::Hex(0x7F5539));
  auto crown = Material::Create(Color::Hex(0x3A8E3A));
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 8; ++i) {
      GameObject* t = GameObject::Create("Tree");
      t->setTag("SmallObjects");
      // The pavement spans 4.5 to 7.5 from the middle, so trees at 7.2 stand near its outer edge.
      t->transform().SetPosition({side * 7.2f, 0, -15.0f + i * 15.0f});
      Prim("Trunk", PrimitiveType::Capsule, trunk, {0, 1.0f, 0}, {0.4f, 1.0f, 0.4f}, &t->transform());
      Prim("Crown", PrimitiveType::Sphere, crown, {0, 2.8f, 0}, {2.2f, 2.2f, 2.2f}, &t->transform());
    }
}

GameObject* BuildCar() {
  auto paint = Material::Create(Color::Hex(0x1D70E0), Color::black(), "car paint");
  auto glass = Material::Create(Color::Hex(0xBFE6FF, 0.6f));
  auto tyre = Material::Create(Color::Hex(0x1E1E1E));
  std::vector<ModelPart> parts = {
      {"Body", PrimitiveType::Box, paint, {0, 0.8f, 0}, {2.0f, 0.8f, 4.2f}, {}, -1},
      {"Cabin", PrimitiveType::Box, glass, {0, 1.5f, -0.2f}, {1.7f, 0.7f, 2.2f}, {}, -1},
      {"Light", PrimitiveType::Box, Material::Create(Color::Hex(0xFFF3B0), Color::Hex(0xFFE680)),
       {0, 0.85f, 2.12f}, {1.6f, 0.2f, 0.05f}, {}, -1},
  };
  // Turning the cylinder 90 degrees about z lays its axis across the car; a diameter of 0.8
  // centred at height 0.4 puts the wheel on the ground.
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.4f, 1.4f}) parts.push_back({"Wheel", PrimitiveType::Cylinder, tyre, {x, 0.4f, z}, {0.8f, 0.3f, 0.8f}, {0, 0, 90}, -1});
  GameObject* car = BuildModel("Car", parts);
  car->setTag("Cars");
  car->AddComponent<BlobShadow>()->radius = 2.6f;
  auto* mover = car->AddComponent<DemoMover>();
  mover->from = {-2.2f, 0, -20};
  mover->to = {-2.2f, 0, 90};
  mover->speed = 14.0f;
  return car;
}

void BuildBall() {
  GameObject* ball = GameObject::Create("Ball");
  Prim("Ball", PrimitiveType::Sphere, Material::Create(Color::Hex(0xFF3366)), {}, {2, 2, 2}, &ball->transform());
  auto* shadow = ball->AddComponent<BlobShadow>();
  shadow->radius = 1.3f;
  shadow->fadeHeight = 12.0f;
  auto* mover = ball->AddComponent<DemoMover>();
  // The sphere is 2 across, so with its centre at y = 1 it rests on the ground.
  mover->from = {2.5f, 1, 6};
  mover->to = {2.5f, 1, 26};
  mover->speed = 4.0f;
  mover->bounceHeight = 6.0f;
  mover->bouncePeriod = 1.3f;
}

void BuildEffects(Street& s) {
  const BurstKind kinds[] = {BurstKind::Explosion, BurstKind::Debris, BurstKind::Splash, BurstKind::Sparks,
                             BurstKind::Smoke};
  int i = 0;
  for (BurstKind k : kinds) {
    // Created inactive, so a burst shows nothing until its object is activated; the director
    // receives the list.
    GameObject* fx = GameObject::Create("Burst", nullptr, false);
    fx->transform().SetPosition({-3.0f + 1.5f * i, 1.0f, 18.0f + 4.0f * i});
    auto* burst = fx->AddComponent<ParticleBurst>();
    burst->kind = k;
    burst->scale = 1.4f;
    if (k == BurstKind::Splash) burst->color = Color::Hex(0x7B2CBF);
    s.director->bursts.push_back(fx);
    ++i;
  }
}

}  // namespace

void BuildDemoScene(SceneBuilder& b) {
  b.Step([] {
    // Starts from default render settings, so nothing set by an earlier scene carries over.
    RenderSettings::current() = RenderSettings{};
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().SetPosition({0, 16, -34});
    cam->transform().LookAt({0, 3, 22});
    Camera* c = cam->AddComponent<Camera>();
    c->fieldOfView = 55.0f;
    c->farClipPlane = 600.0f;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Quaternion::Euler(48, -35, 0));
    Light* light = sun->AddComponent<Light>();
    light->color = Color::Hex(0xFFF1DC);
    light->intensity = 0.85f;
  });
  b.Step([] {
    Street s;
    s.director = GameObject::Create("Director")->AddComponent<DemoDirector>();
    BuildGround();
    BuildBuildings(s);
    BuildTrees();
    s.car = BuildCar();
    BuildBall();
    BuildEffects(s);

    GameObject* minimap = GameObject::Create("Minimap Camera");
    minimap->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2B2D42);
    auto* mm = minimap->AddComponent<MinimapCamera>();
    mm->target = &s.car->transform();
    mm->viewRadius = 45.0f;
  });
}

}  // namespace gs
