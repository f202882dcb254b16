/*
 * Builds the robot workshop, where the player dresses a robot and then takes it to the arena. The
 * first step makes the palette and the stage; the second builds the robot with its menubody
 * controller, the display robots and the buttons. Buttons act through member functions of
 * menubody, which holds references to the robot, its wings, guns and colour prisms. The Workshop
 * struct hands the palette and the controller from one builder to the next, so BuildRobot has to
 * run before BuildUi.
 */
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "scenes/SceneRegistry.h"
#include "content/RobotShowcase.h"
#include "scenes/robot/RobotModel.h"
#include "scenes/robot/RobotScenes.h"
#include "showcase/RobotOutfit.h"
#include "showcase/SceneLook.h"
#include "showcase/RobotRig.h"
#include "showcase/ShowcaseAudio.h"
#include "showcase/ShowcaseBack.h"
#include "showcase/allanimations.h"
#include "showcase/lights.h"
#include "showcase/menubody.h"
#include "showcase/menutextures.h"
#include "scenes/CanvasFit.h"
#include "scenes/play/PlayLayout.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

// The workshop at night: a dark blue backdrop, a warm key light and enough ambient light
// that the neon look (both off) leaves only glowing surfaces.
std::shared_ptr<SkyMaterial> WorkshopSky() {
  // Works on a copy, so the changes below do not reach the night sky that Night() hands out.
  auto sky = std::make_shared<SkyMaterial>(*SkyMaterial::Night());
  sky->name = "workshop";
  sky->zenith = Color::Hex(0x0B1026);
  sky->horizon = Color::Hex(0x27325C);
  sky->ground = Color::Hex(0x111322);
  sky->starDensity = 0.25f;
  sky->ambientSky = Color::Hex(0x8A93B8);
  sky->ambientGround = Color::Hex(0x3A3350);
  return sky;
}

GameObject* Block(const char* name, PrimitiveType shape, std::shared_ptr<Material> m, Vector3 pos, Vector3 scale,
                  Transform* parent = nullptr) {
  return AddPrimitive(name, shape, std::move(m), pos, scale, parent)->gameObject();
}

// An eight-sided prism whose face i shows colour i towards the camera when the prism is
// turned to its `view[i]`.
GameObject* BuildPrism(const char* name, const RobotPalette& palette, Vector3 at) {
  // Puts a menutextures component on the prism and places the faces from its view rotations, so
  // the component's turns and the colours cannot drift apart.
  GameObject* prism = GameObject::Create(name);
  prism->transform().SetPosition(at);
  auto* m = prism->AddComponent<menutextures>();
  const Vector3 toCamera{0, 0, -1};
  for (size_t i = 0; i < 8; ++i) {
    // Undoing the turn gives the direction that the turn will bring to face the camera. If view[i]
    // is a half turn about x, the inverse takes (0, 0, -1) to (0, 0, 1), so face i sits at the
    // back until the prism is turned.
    const Vector3 n = Quaternion::Inverse(m->view[i]) * toCamera;
    // Eight sides at 0.16 from the axis are 2 × 0.16 × tan(22.5°), about 0.133, wide, so a width
    // of 0.135 lets neighbours just meet.
    GameObject* face = Block("Prism Face", PrimitiveType::Box, palette.colours[i], n * 0.16f, {0.34f, 0.135f, 0.03f},
                             &prism->transform());
    // Turns the thin side of the box along n, so the plate lies flat on the prism.
    face->transform().SetLocalRotation(Quaternion::LookRotation(n));
  }
  // Lying along x like the prism's axis, to fill the hollow between the plates.
  Block("Core", PrimitiveType::Cylinder, palette.dark, {}, {0.3f, 0.2f, 0.3f}, &prism->transform())
      ->transform()
      .SetLocalRotation(Quaternion::Euler(0, 0, 90));
  return prism;
}

// Sets up everything that does not depend on the palette: sky, camera, light, floor, turntable and
// backdrop.
void BuildStage() {
  RenderSettings& rs = GameObject::Create("Look")->AddComponent<SceneLook>()->look;
  rs.sky = WorkshopSky();
  rs.fog = false;

  GameObject* cam = GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().SetPosition({0, 1.55f, -5.6f});
  // Looks at a point 0.35 lower than the camera over 5.6 of distance, a tilt of under 4 degrees.
  cam->transform().LookAt({0, 1.2f, 0});
  Camera* c = cam->AddComponent<Camera>();
  c->fieldOfView = 45.0f;
  c->farClipPlane = 200.0f;

  GameObject* lightsRoot = GameObject::Create("lights");
  // The light is a child of the "lights" object and exists before the lights component is added to
  // that object below.
  GameObject* key = GameObject::Create("onofflight", &lightsRoot->transform());
  key->transform().SetRotation(Quaternion::Euler(40, 30, 0));
  Light* light = key->AddComponent<Light>();
  light->color = Color::Hex(0xFFE9CF);
  light->intensity = 0.95f;
  lightsRoot->AddComponent<lights>();

  auto floor = Material::Create(Color::Hex(0x3C4064));
  auto trim = Material::Create(Color::Hex(0x5BC0EB), Color::Hex(0x2A6F8F));
  Block("Floor", PrimitiveType::Plane, floor, {0, 0, 6}, {40, 1, 30});
  // Its top is at y = 0.1, the height BuildRobot stands the robot on. The two values have to
  // change together.
  Block("Turntable", PrimitiveType::Cylinder, Material::Create(Color::Hex(0x595F8C)), {0, 0.05f, 0}, {2.4f, 0.1f, 2.4f});
  Block("Turntable Rim", PrimitiveType::Cylinder, trim, {0, 0.02f, 0}, {2.6f, 0.04f, 2.6f});
  Block("Backdrop", PrimitiveType::Box, Material::Create(Color::Hex(0x22264A)), {0, 4, 11}, {30, 8, 0.3f});
  // Seven stripes from x = -12 to 12, 4 apart. At z = 10.8 they stand just in front of the
  // backdrop's face at 10.85 and so are not swallowed by it.
  for (int i = -3; i <= 3; ++i)
    Block("Backdrop Stripe", PrimitiveType::Box, trim, {i * 4.0f, 3.5f, 10.8f}, {0.12f, 7, 0.1f});
}

// Shared by the build steps. The two pointers do not own their objects and stay null until
// BuildRobot sets them.
struct Workshop {
  RobotPalette palette;
  menubody* body = nullptr;
  GameObject* robot = nullptr;
};

// Builds the robot on the turntable and the "Configurator" object whose menubody drives it, then
// gives menubody its references.
void BuildRobot(Workshop& w) {
  RobotModelOptions o;
  // Both options are needed here: the wings and guns are looked up by name below and the results
  // are used without a null check.
  o.wings = true;
  o.weapons = true;
  w.robot = BuildToonRobot("ToonRobot", w.palette, o);
  w.robot->transform().SetPosition({0, 0.1f, 0});
  // The robot's front is towards +z and the camera stands at -z, so 180 would face it squarely;
  // 200 turns it 20 degrees aside.
  w.robot->transform().SetRotation(Quaternion::Euler(0, 200, 0));
  auto* anim = w.robot->AddComponent<Animator>();
  anim->LoadController("toonrobot");
  w.robot->AddComponent<RobotRig>()->animator = anim;

  GameObject* manager = GameObject::Create("Configurator");
  manager->AddComponent<ShowcaseAudio>();
  manager->AddComponent<ShowcaseBack>()->scene = SceneIndex::Menu;
  menubody* m = manager->AddComponent<menubody>();
  w.body = m;
  m->robot = w.robot;
  m->anim = anim;
  m->material = w.palette.colours;
  Transform& root = w.robot->transform();
  // One pass per body variant, since each body has its own pair of wing styles. The names are the
  // ones BuildToonRobot forms from the same letters.
  for (size_t i = 0; i < 6; ++i) {
    const std::string v = kVariantLetters[i];
    m->wingsA[i] = root.Find("WINGSA_" + v)->gameObject();
    m->wingsB[i] = root.Find("WINGSB_" + v)->gameObject();
  }
  m->weaponA = root.Find("WeaponA")->gameObject();
  m->weaponB = root.Find("WeaponB")->gameObject();
  const char* prisms[5] = {"Prism Head", "Prism Arms", "Prism Body", "Prism Legs", "Prism Base"};
  // Beside their rows of buttons, seen from the camera.
  const Vector3 at[5] = {{-1.75f, 2.5f, 0}, {-1.75f, 1.78f, 0}, {-1.75f, 1.06f, 0}, {-1.75f, 0.34f, 0},
                         {1.75f, 2.5f, 0}};
  // Element i of textparts, of the names and of the positions belong together, in the order head,
  // arms, body, legs, base. That differs from the head, body, arms, legs order of WearVariants.
  for (size_t i = 0; i < 5; ++i) m->textparts[i] = BuildPrism(prisms[i], w.palette, at[i]);
}

void BuildDisplays(const Workshop& w) {
  const RobotShowcaseConfig& cfg = RobotContent();
  int n = 0;
  for (const RobotDisplayDef& d : cfg.displays) {
    RobotModelOptions o;
    o.weapons = true;
    // Steps by 3 modulo 7, which gives 1, 4, 0, 3, 6, 2, 5 and then repeats. Seven robots in a row
    // thus get seven colours, and the neon entry 7 is not reached.
    o.colour = (n * 3 + 1) % 7;
    o.baseColour = 6;
    GameObject* r = BuildToonRobot("Display Robot " + std::to_string(++n), w.palette, o);
    r->transform().SetPosition(d.position);
    r->transform().SetRotation(Quaternion::Euler(0, d.yaw, 0));
    WearVariants(r, d.parts[0], d.parts[1], d.parts[2], d.parts[3], true);
    // Both guns start inactive, so a display with any other weapon value shows none.
    if (d.weapon == 1) r->transform().Find("WeaponA")->gameObject()->SetActive(true);
    if (d.weapon == 2) r->transform().Find("WeaponB")->gameObject()->SetActive(true);
    auto* anim = r->AddComponent<Animator>();
    anim->LoadController("robotdisplay");
    auto* poses = r->AddComponent<allanimations>();
    poses->weapon = d.weapon;
    poses->fly = d.fly;
    r->AddComponent<RobotRig>()->animator = anim;
    // Takes just x and z from the robot, so the pedestal rests on the floor with its top at 0.1
    // whatever height the config gives the robot.
    Block("Pedestal", PrimitiveType::Cylinder, w.palette.dark, {d.position.x, 0.05f, d.position.z}, {1.4f, 0.1f, 1.4f});
  }
}

// Buttons bound to the configurator's operations.
void BuildUi(const Workshop& w) {
  // Set by BuildRobot; it must not be null here, since fields are read from it and written to it
  // below.
  menubody* m = w.body;
  GameObject* canvas = ui::CreateCanvas("Configurator UI");
  CanvasFit::Apply(canvas);
  // Makes a button callback from a menubody member function. It keeps a handle and not the raw
  // pointer, so a press after the object is gone plays the click and does nothing else.
  auto click = [](void (menubody::*op)(), menubody* target) {
    Handle<menubody> h = target;
    return [h, op] {
      ShowcaseAudio::Play(Sound::Click);
      if (menubody* b = h.get()) (b->*op)();
    };
  };
  const Color stepColour = Color::Hex(0x3A4A8C), paintColour = Color::Hex(0x2A9D8F), setColour = Color::Hex(0x8E5BBF);
  Text* title = ui::AddText(canvas, "Title", ui::Place::Top({0, -50}, {1000, 90}), T("robot.robot_workshop"), 70,
                            TextAnchor::MiddleCenter, Color::Hex(0xFFD23F));
  title->bold = true;
  PlayLayout::Legible(title);  // over the lit room

  // One line of the part controls: its label and the operations for the previous variant, the next
  // variant and the colour.
  struct Row {
    const char* label;
    void (menubody::*back)();
    void (menubody::*forward)();
    void (menubody::*paint)();
  };
  const Row rows[4] = {{"HEAD", &menubody::decreasehead, &menubody::increasehead, &menubody::headmaterial},
                       {"ARMS", &menubody::decreasearms, &menubody::increasearms, &menubody::armsmaterial},
                       {"BODY", &menubody::decreasebody, &menubody::increasebody, &menubody::bodymaterial},
                       {"LEGS", &menubody::decreaselegs, &menubody::increaselegs, &menubody::legsmaterial}};
  for (int i = 0; i < 4; ++i) {
    // Rows are 170 apart: 90 for the arrows and 80 for the colour button under them. Row 0 starts
    // at -175 with its colour button at -265, which ends at -345, where row 1 starts.
    const float y = -175.0f - i * 170.0f;
    const std::string name = rows[i].label;
    ui::AddButton(canvas, name + " Back", ui::Place::TopLeft({30, y}, {90, 90}), "<", click(rows[i].back, m), stepColour, 56);
    // The English label doubles as the end of the string key, as in "robot.part.HEAD", so changing
    // a label in the table also changes the key that is looked up.
    ui::AddText(canvas, name + " Label", ui::Place::TopLeft({125, y}, {170, 90}), T(std::string("robot.part.") + rows[i].label), 44);
    ui::AddButton(canvas, name + " Forward", ui::Place::TopLeft({300, y}, {90, 90}), ">", click(rows[i].forward, m), stepColour,
                  56);
    ui::AddButton(canvas, name + " Colour", ui::Place::TopLeft({30, y - 90}, {360, 80}), T("robot.colour"), click(rows[i].paint, m),
                  paintColour, 36);
  }

  // A single-press button: its object name, the end of its string key and the operation it calls.
  struct Action {
    const char* name;
    const char* label;
    void (menubody::*op)();
  };
  const Action right[5] = {{"Base Colour", "BASE COLOUR", &menubody::basetexture},
                           {"Face Plate", "FACE PLATE", &menubody::faceonoff},
                           {"Wings", "WINGS", &menubody::wingsonoff},
                           {"Randomize", "RANDOM", &menubody::randomize},
                           {"Neon", "NEON", &menubody::neonrobot}};
  // Five buttons down the right edge, 120 apart and 100 high, which leaves gaps of 20. The first
  // one paints, so it takes the paint colour.
  for (int i = 0; i < 5; ++i)
    ui::AddButton(canvas, right[i].name, ui::Place::TopRight({-30, -190.0f - i * 120.0f}, {360, 100}), T(std::string("robot.action.") + right[i].label),
                  click(right[i].op, m), i == 0 ? paintColour : stepColour, 40);

  const Action sets[6] = {{"Set assasin", "ASSASSIN", &menubody::assasin}, {"Set basic", "BASIC", &menubody::basic},
                          {"Set heavy", "HEAVY", &menubody::heavy},         {"Set rlight", "LIGHT", &menubody::rlight},
                          {"Set service", "SERVICE", &menubody::service},   {"Set work", "WORK", &menubody::work}};
  // Centres run from -625 to 625 in steps of 250, so the six sets lie evenly about the middle; at
  // 230 wide they are 20 apart.
  for (int i = 0; i < 6; ++i)
    ui::AddButton(canvas, sets[i].name, ui::Place::Bottom({-625.0f + i * 250.0f, 130}, {230, 90}), T(std::string("robot.set.") + sets[i].label),
                  click(sets[i].op, m), setColour, 36);

  // The special poses, open only while all four parts match.
  Handle<Animator> anim = m->anim;
  // Makes a toggle for one pose. With "idle" at 1, pressing pose 1 sets it back to 0, while
  // pressing pose 2 goes straight to 2, so at most one pose is active.
  auto pose = [anim](int which) {
    return [anim, which] {
      ShowcaseAudio::Play(Sound::LevelUp, 0.6f);
      if (Animator* a = anim.get()) a->SetInteger("idle", a->GetInteger("idle") == which ? 0 : which);
    };
  };
  // The buttons are kept in menubody, which needs them to open and close the poses as the parts
  // change.
  m->special1 = ui::AddButton(canvas, "Special 1", ui::Place::Bottom({-160, 40}, {300, 80}), T("robot.dance"), pose(1),
                              Color::Hex(0xE76F51), 36);
  m->special2 = ui::AddButton(canvas, "Special 2", ui::Place::Bottom({160, 40}, {300, 80}), T("robot.salute"), pose(2),
                              Color::Hex(0xE76F51), 36);

  // Captured as a handle for the same reason as in click: the callback may outlive the object.
  Handle<menubody> h = m;
  ui::AddButton(canvas, "Fight", ui::Place::BottomRight({-30, 20}, {360, 100}), T("robot.fight"),
                [h] {
                  ShowcaseAudio::Play(Sound::Roar, 0.5f);
                  // The outfit is copied to a static before the load is requested, because this
                  // scene's robot does not carry over. If menubody is already gone, the earlier
                  // outfit stays.
                  if (menubody* b = h.get()) RobotOutfit::current = b->Outfit();
                  SceneManager::LoadSceneAsync(SceneIndex::RobotDemo);
                },
                Color::Hex(0xD62828), 60);
  ui::AddButton(canvas, "Menu", ui::Place::BottomLeft({30, 30}, {220, 90}), T("robot.menu"),
                [] { SceneManager::LoadSceneAsync(SceneIndex::Menu); }, Color::Hex(0x4A4E69), 40);
  ui::AddButton(canvas, "Quit", ui::Place::BottomLeft({270, 30}, {200, 90}), T("robot.quit"), click(&menubody::ExitGame, m),
                Color::Hex(0x4A4E69), 40);
}

}  // namespace

// Queues the two steps, which share the Workshop through a shared_ptr. The palette and stage come
// first; in the second step BuildUi relies on the controller that BuildRobot stored.
void BuildRobotConfigurator(SceneBuilder& b) {
  auto w = std::make_shared<Workshop>();
  b.Step([w] {
    w->palette = RobotPalette::Make();
    BuildStage();
  });
  b.Step([w] {
    BuildRobot(*w);
    BuildDisplays(*w);
    BuildUi(*w);
  });
}

}  // namespace gs
