/*
 * Builds the demo street in two builder steps: first the render settings, camera and sun, then
 * everything else. The second step passes one Street record among the Build functions, so its
 * order matters. The director comes first because the buildings, effects and UI store their parts
 * in it; the player precedes the rig and minimap that follow it; and the minimap precedes BuildUi,
 * which shows its texture. The street runs along z with the road centred on x = 0. Once built, the
 * show is run by the attached components, such as DemoDirector, DemoMover and DemoPlayer.
 */
#include "dev/DemoScene.h"

#include <array>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/diag/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MinimapCamera.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/UiLayout.h"
#include "dev/DemoDirector.h"
#include "dev/DemoMover.h"
#include "dev/DemoPlayer.h"

namespace gs {

namespace {

// The warm, saturated toy palette of the city.
constexpr std::array<unsigned, 8> kFacades = {0xF2A65A, 0xE4572E, 0xF3C969, 0x76B041,
                                              0x17BEBB, 0xFFC914, 0xD1495B, 0x8E7DBE};

// Callers that pass a parent give pos relative to it, such as {0, h * 0.5f, 0} for a building's
// body; without a parent, pos is a place in the scene.
MeshRenderer* Prim(const char* name, PrimitiveType shape, std::shared_ptr<Material> mat, Vector3 pos, Vector3 scale,
                   Transform* parent = nullptr) {
  return AddPrimitive(name, shape, std::move(mat), pos, scale, parent);
}

// What the Build functions hand to one another. The record lives only for the second build step,
// so whatever is needed later must be stored in the director or another component.
struct Street {
  DemoDirector* director = nullptr;
  GameObject* car = nullptr;
  GameObject* player = nullptr;
  MinimapCamera* minimap = nullptr;
};

void BuildGround() {
  Prim("Ground", PrimitiveType::Plane, Material::Create(Color::Hex(0x7DAF5B)), {0, 0, 40}, {220, 1, 220});
  GameObject* floor = GameObject::Create("Ground Collider");
  // The collider is 1 thick and its centre lies at -0.5, so its top is at y = 0, level with the
  // visible ground.
  floor->transform().SetPosition({0, -0.5f, 40});
  floor->AddComponent<BoxCollider>(Vector3{220, 1, 220});
  // Raised by 0.01 so that it does not lie in the same plane as the ground, where the two would
  // flicker through each other.
  Prim("Road", PrimitiveType::Plane, Material::Create(Color::Hex(0x3B3F46)), {0, 0.01f, 40}, {9, 1, 160});
  auto walk = Material::Create(Color::Hex(0xC9C2B6));
  // Each sidewalk spans 4.5 to 7.5 from the middle, so its inner edge meets that of the 9 wide
  // road.
  Prim("Sidewalk L", PrimitiveType::Box, walk, {-6.0f, 0.1f, 40}, {3, 0.2f, 160});
  Prim("Sidewalk R", PrimitiveType::Box, walk, {6.0f, 0.1f, 40}, {3, 0.2f, 160});
  auto stripe = Material::Create(Color::Hex(0xF5F1E3));
  // Sixteen stripes from z = -30 to 120. Each spans 0.02 to 0.04 in height, which keeps it just
  // above the road at 0.01.
  for (int i = 0; i < 16; ++i)
    Prim("Stripe", PrimitiveType::Box, stripe, {0, 0.03f, -30.0f + i * 10.0f}, {0.3f, 0.02f, 4});
}

// Lines both sides with twelve buildings each and gives the director its window material and
// fading parts, so s.director must be set before the call.
void BuildBuildings(Street& s) {
  auto roof = Material::Create(Color::Hex(0x5A4E4D));
  s.director->windows = Material::Create(Color::Hex(0x2E4057));
  int n = 0;
  // side takes the values -1 and 1 and mirrors the x positions; the step of 2 skips 0, the road
  // itself.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 12; ++i, ++n) {
      float h = Random::Range(6.0f, 22.0f);
      float w = Random::Range(6.0f, 8.5f);
      // At most 8.5 deep, or 8.9 with the roof's overhang, so neighbours placed 10 apart along z
      // do not touch.
      float d = Random::Range(6.0f, 8.5f);
      // The centre moves out by half the width, so the street-side wall stands 12 from the middle
      // whatever the width: w = 8 gives a centre at 16 and walls at 12 and 20.
      Vector3 base{side * (12.0f + w * 0.5f), 0, -20.0f + i * 10.0f};
      GameObject* b = GameObject::Create("Building");
      b->setTag("Buildings");
      b->transform().SetPosition(base);
      // The 8 is the size of kFacades and the upper bound is not drawn. Change the two together: a
      // shorter palette would be read past its end, and colours added to a longer one would not
      // appear.
      auto facade = Material::Create(Color::Hex(kFacades[static_cast<size_t>(Random::Range(0, 8))]));
      MeshRenderer* body = Prim("Body", PrimitiveType::Box, facade, {0, h * 0.5f, 0}, {w, h, d}, &b->transform());
      body->gameObject()->AddComponent<BoxCollider>();
      // The slab is 0.5 thick with its centre 0.25 above the walls, so it rests on them and its
      // top is at h + 0.5. It overhangs by 0.2 on each side.
      MeshRenderer* top = Prim("Roof", PrimitiveType::Box, roof, {0, h + 0.25f, 0}, {w + 0.4f, 0.5f, d + 0.4f},
                               &b->transform());
      // Windows on the street side, in floors of three metres.
      for (float y = 2.0f; y < h - 1.0f; y += 3.0f)
        for (float x = -w * 0.5f + 1.2f; x < w * 0.5f - 0.8f; x += 2.0f)
          Prim("Window", PrimitiveType::Box, s.director->windows, {-side * (w * 0.5f + 0.02f), y, x},
               {0.1f, 1.4f, 1.1f}, &b->transform());
      // Varies the rooftops in a fixed pattern: on each side i = 1, 5 and 9 get a tank, 3, 7 and
      // 11 a dome, and the even ones stay flat.
      switch (i % 4) {
        case 1:  // a water tower
          Prim("Tank", PrimitiveType::Cylinder, Material::Create(Color::Hex(0x9C6644)), {w * 0.2f, h + 1.8f, 0},
               {1.8f, 2.6f, 1.8f}, &b->transform());
          Prim("Cap", PrimitiveType::Cone, roof, {w * 0.2f, h + 3.6f, 0}, {2.0f, 1.0f, 2.0f}, &b->transform());
          break;
        case 3:  // a dome
          // Centred on the roof's top face at h + 0.5, so only the upper half of the sphere shows.
          Prim("Dome", PrimitiveType::Sphere, Material::Create(Color::Hex(0xE9ECEF)), {0, h + 0.5f, 0},
               {w * 0.6f, w * 0.5f, w * 0.6f}, &b->transform());
          break;
        default:
          break;
      }
      // n runs on across both sides, so just one building is chosen: the fourth on the negative x
      // side, at z = 10. Only its body and roof are handed over to fade.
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
      // Trees stand at z = -15 to 90. Their crowns reach about 8.3 from the middle, well short of
      // the building walls at 12.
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
  // Two x and two z values give the four wheels. The 90 degree turn about z points each cylinder's
  // y axis, its 0.3 thickness, across the car.
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.4f, 1.4f}) parts.push_back({"Wheel", PrimitiveType::Cylinder, tyre, {x, 0.4f, z}, {0.8f, 0.3f, 0.8f}, {0, 0, 90}, -1});
  GameObject* car = BuildModel("Car", parts);
  car->setTag("Cars");
  car->AddComponent<BlobShadow>()->radius = 2.6f;
  auto* mover = car->AddComponent<DemoMover>();
  // Both ends share x = -2.2, which keeps the car in one lane. The path is 110 long, so at speed
  // 14 one way takes about 7.9 s.
  mover->from = {-2.2f, 0, -20};
  mover->to = {-2.2f, 0, 90};
  mover->speed = 14.0f;
  return car;
}

// Dynamic bodies: crates dropped in a heap and a ball, for the walker to shove about.
void BuildBodies() {
  auto crate = Material::Create(Color::Hex(0xC68642));
  for (int i = 0; i < 6; ++i) {
    GameObject* c = GameObject::Create("Crate");
    // Each crate starts 1.6 above the one before, more than its 1.2 height, so no two overlap when
    // the physics starts. The small shifts in x and z and the 17 degree turns make them land
    // unevenly.
    c->transform().SetPosition({3.0f + (i % 2) * 1.3f, 1.0f + i * 1.6f, 8.0f + (i % 3) * 0.4f});
    c->transform().SetRotation(Quaternion::Euler(0, i * 17.0f, 0));
    Prim("Box", PrimitiveType::Box, crate, {}, {1.2f, 1.2f, 1.2f}, &c->transform());
    c->AddComponent<BoxCollider>(Vector3{1.2f, 1.2f, 1.2f});
    c->AddComponent<Rigidbody>()->setMass(2.0f);
    c->AddComponent<BlobShadow>()->radius = 1.0f;
  }
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({-3.0f, 9.0f, 14.0f});
  Prim("Ball", PrimitiveType::Sphere, Material::Create(Color::Hex(0xFF3366)), {}, {2, 2, 2}, &ball->transform());
  // The radius of 1 goes with the visual scale of 2 above; change the two together or the ball
  // will seem to sink or float.
  ball->AddComponent<SphereCollider>(1.0f);
  ball->AddComponent<Rigidbody>()->setMass(1.0f);
  auto* shadow = ball->AddComponent<BlobShadow>();
  shadow->radius = 1.3f;
  shadow->fadeHeight = 12.0f;
}

GameObject* BuildPlayer() {
  auto skin = Material::Create(Color::Hex(0x7B2CBF), Color::black(), "walker");
  auto eye = Material::Create(Color::white(), Color::Hex(0x333333));
  GameObject* p = BuildModel("Walker", {
                                           {"Body", PrimitiveType::Capsule, skin, {0, 1.6f, 0}, {1.6f, 1.6f, 1.6f}, {}, -1},
                                           {"Head", PrimitiveType::Sphere, skin, {0, 3.6f, 0.3f}, {1.7f, 1.5f, 1.7f}, {}, -1},
                                           {"Eye L", PrimitiveType::Sphere, eye, {-0.4f, 3.8f, 1.0f}, {0.4f, 0.4f, 0.3f}, {}, -1},
                                           {"Eye R", PrimitiveType::Sphere, eye, {0.4f, 3.8f, 1.0f}, {0.4f, 0.4f, 0.3f}, {}, -1},
                                           {"Tail", PrimitiveType::Cone, skin, {0, 1.0f, -1.4f}, {0.8f, 1.8f, 0.8f}, {-70, 0, 0}, -1},
                                       });
  p->setTag("Player");
  p->transform().SetPosition({0, 0, 0});
  auto* col = p->AddComponent<BoxCollider>(Vector3{1.8f, 4.4f, 1.8f});
  // Half of the 4.4 height, so the box stands on the object's origin, where the feet are.
  col->setCenter({0, 2.2f, 0});
  // Added before DemoPlayer, which looks for the body just once, in its Awake, and moves the bare
  // transform if it finds none.
  p->AddComponent<Rigidbody>()->setIsKinematic(true);
  p->AddComponent<DemoPlayer>();
  p->AddComponent<BlobShadow>()->radius = 1.6f;
  return p;
}

// A panel with text, a dial (radial fill), a button that clicks, a greyed-out button and
// the minimap in a corner.
void BuildUi(Street& s) {
  GameObject* canvas = ui::CreateCanvas("Demo UI");
  AudioSource* clicker = canvas->AddComponent<AudioSource>();

  Image* panel = ui::AddPanel(canvas, "Info", ui::Place::TopLeft({64, -64}, {760, 250}), Color(0.08f, 0.1f, 0.16f, 0.8f));
  panel->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.9f);
  Text* title = ui::AddText(panel->gameObject(), "Title", ui::Place::Top({0, -24}, {720, 80}), "GIGASTOMP DEMO", 64,
                            TextAnchor::MiddleCenter, Color::Hex(0xFFC914));
  title->bold = true;
  Outline* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = Color(0, 0, 0, 0.9f);
  outline->effectDistance = {3, -3};
  ui::AddText(panel->gameObject(), "Hint", ui::Place::Bottom({0, 30}, {720, 120}),
              "WASD, arrows or the left stick: walk\nF1: developer overlay   F11: fullscreen", 36);

  GameObject* dialBack = ui::AddImage(canvas, "Dial", ui::Place::TopRight({-64, -64}, {200, 200}),
                                      Sprite::Named("circle"), Color(0, 0, 0, 0.45f))
                             ->gameObject();
  Image* dial = ui::AddImage(dialBack, "Fill", ui::Place::Fill(12), Sprite::Named("circle"), Color::Hex(0xFFC914));
  dial->type = Image::Type::Filled;
  dial->fillMethod = Image::FillMethod::Radial360;
  dial->fillOrigin = 2;
  // Empty until the director's Update writes the real amount, which it then does every frame along
  // with the colour.
  dial->setFillAmount(0);
  s.director->dayDial = dial;

  // The click handler outlives this function, so it captures handles that it checks at each click
  // and a shared counter that it keeps alive, not references to locals.
  Handle<AudioSource> source = clicker;
  auto clicks = std::make_shared<int>(0);
  Button* click = ui::AddButton(canvas, "Click", ui::Place::BottomRight({-64, 64}, {360, 140}), "CLICK", nullptr,
                                Color::Hex(0x2F6FE0), 56);
  Handle<Text> countText =
      ui::AddText(canvas, "Clicks", ui::Place::BottomRight({-64, 220}, {360, 60}), "clicks: 0", 40);
  // The count is raised while the label's text is built, so the first click shows 1, and clicks
  // made without a label are not counted.
  click->onClick.Subscribe([source, countText, clicks] {
    if (AudioSource* a = source.get()) a->PlayOneShot(AudioLibrary::Get(Sound::Click));
    if (Text* t = countText.get()) t->text = "clicks: " + std::to_string(++*clicks);
  });
  Button* off = ui::AddButton(canvas, "Disabled", ui::Place::BottomRight({-460, 64}, {300, 140}), "LOCKED", nullptr,
                              Color::Hex(0x2F6FE0), 48);
  off->interactable = false;

  GameObject* frame = ui::AddPanel(canvas, "Minimap Frame", ui::Place::BottomLeft({64, 64}, {300, 300}),
                                   Color(1, 1, 1, 0.9f))
                          ->gameObject();
  auto sprite = Sprite::Named("minimap", {256, 256});
  // The texture is read here, so s.minimap must already be set when BuildUi runs.
  sprite->texture = s.minimap->texture()->id();
  ui::AddImage(frame, "Map", ui::Place::Fill(8), sprite);
}

// Makes one effect object for each kind listed. The director plays them in the order they are
// added and wraps round after the last.
void BuildEffects(Street& s) {
  const BurstKind kinds[] = {BurstKind::Explosion, BurstKind::Debris, BurstKind::Splash, BurstKind::Sparks,
                             BurstKind::Smoke};
  int i = 0;
  for (BurstKind k : kinds) {
    // Created switched off, because the director sets an effect off by switching its object on.
    GameObject* fx = GameObject::Create("Burst", nullptr, false);
    // Spreads the bursts along the street, from (-3, 1, 18) for the first to (3, 1, 34) for the
    // fifth.
    fx->transform().SetPosition({-3.0f + 1.5f * i, 1.0f, 18.0f + 4.0f * i});
    auto* burst = fx->AddComponent<ParticleBurst>();
    burst->kind = k;
    burst->scale = 1.4f;
    // Only the splash is given a colour here, the same one as the walker's skin; the other kinds
    // keep their default.
    if (k == BurstKind::Splash) burst->color = Color::Hex(0x7B2CBF);
    s.director->bursts.push_back(fx);
    ++i;
  }
}

}  // namespace

// Neither step captures anything, so they do not depend on this function's locals and hold no
// reference to the builder.
void BuildDemoScene(SceneBuilder& b) {
  b.Step([] {
    // The director changes the current settings at nightfall, so they are put back to their
    // defaults before the scene is built, or a night sky could carry over.
    RenderSettings::current() = RenderSettings{};
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    // Position, aim and lens match those of the follow rig in the next step, with the walker at
    // the origin, so the view does not jump when the rig takes over.
    cam->transform().SetPosition({0, 16, -34});
    cam->transform().LookAt({0, 3, 22});
    Camera* c = cam->AddComponent<Camera>();
    c->fieldOfView = 55.0f;
    c->farClipPlane = 600.0f;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Quaternion::Euler(48, -35, 0));
    Light* light = sun->AddComponent<Light>();
    // The same colour and intensity that the director sets at daybreak, so the first day looks
    // like the later ones.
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
    BuildBodies();
    BuildEffects(s);
    s.player = BuildPlayer();

    // The main camera takes the pose of this rig: behind and above the walker.
    GameObject* rig = GameObject::Create("Follow Rig");
    // Placed where it will settle, so the damping does not swoop in from the origin.
    rig->transform().SetPosition(s.player->transform().position() + Vector3{0, 16, -34});
    rig->transform().LookAt(s.player->transform().position() + Vector3{0, 3, 22});
    auto* vcam = rig->AddComponent<VirtualCamera>();
    vcam->follow = &s.player->transform();
    vcam->lookAt = &s.player->transform();
    // These offsets repeat the ones used to place the rig above. If only one pair is changed, the
    // view will glide to its new place at the start.
    vcam->followOffset = {0, 16, -34};
    vcam->lookAtOffset = {0, 3, 22};
    vcam->positionDamping = 0.4f;
    vcam->rotationDamping = 0.3f;
    vcam->lens.fieldOfView = 55.0f;
    vcam->lens.farClipPlane = 600.0f;

    GameObject* minimap = GameObject::Create("Minimap Camera");
    minimap->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2B2D42);
    s.minimap = minimap->AddComponent<MinimapCamera>();
    s.minimap->target = &s.player->transform();
    s.minimap->viewRadius = 45.0f;
    BuildUi(s);
  });
}

}  // namespace gs
