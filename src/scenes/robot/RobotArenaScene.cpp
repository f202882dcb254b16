/*
 * Builds the robot combat scene in two steps that share one palette. The first makes the palette,
 * registers the laser and spark prefabs and lays out the arena; the second adds the player,
 * targets, pickups, decor, camera and HUD from the showcase config. Robots come from
 * BuildToonRobot, and the objects inside them are then looked up by name, so those names and the
 * options passed to the builder have to agree. The camera and HUD are wired to the player and the
 * targets, and so come last.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefabs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "scenes/SceneRegistry.h"
#include "content/RobotShowcase.h"
#include "scenes/robot/RobotModel.h"
#include "scenes/robot/RobotScenes.h"
#include "showcase/ArenaHud.h"
#include "showcase/HandHold.h"
#include "engine/ui/RectTransform.h"
#include "showcase/DressedRobot.h"
#include "showcase/RagDoll.h"
#include "showcase/RobotMovement.h"
#include "showcase/RobotRig.h"
#include "showcase/SceneLook.h"
#include "showcase/ShowcaseAudio.h"
#include "showcase/ShowcaseBack.h"
#include "showcase/TRweapon.h"
#include "showcase/allanimations.h"
#include "showcase/enemy.h"
#include "showcase/pickpart.h"
#include "scenes/CanvasFit.h"
#include "scenes/play/PlayLayout.h"
#include "core/Controls.h"
#include "engine/ui/StringTable.h"
#include "progression/KeyBindingScreen.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

// The player's robot lives on its own layer so its own lasers and ground test skip it.
constexpr int kPlayerLayer = 8;
// The default raycast layers with the player's bit taken out. The guns, the ground test and the
// crosshair all use this one mask, so what the crosshair points at is what a shot can hit.
constexpr uint32_t kWorldMask = Layers::kDefaultRaycastLayers & ~Layers::Mask(kPlayerLayer);

// The demo's controls as they are bound now (the controls screen can change them), three to
// a line: "KEY / KEY (PAD): WHAT".
std::string ControlsHint() {
  using KB = KeyBindingScreen;
  // Formats one control. PadButton::Count stands for no pad button and leaves out the bracket,
  // which the walk entry relies on because it names the stick in its key text.
  auto entry = [](std::string keys, PadButton pad, const std::string& what) {
    if (pad != PadButton::Count) keys += " (" + KB::PadLabel(pad) + ")";
    return keys + ": " + what;
  };
  // Joins the labels of the bound keys with " / " and skips empty slots. With nothing bound the
  // result is an empty string, which the loop below tests for.
  auto keysOf = [](Action a) {
    std::string keys;
    for (Key k : Controls::binding(a).keys)
      if (k != Key::None) keys += (keys.empty() ? "" : " / ") + KB::KeyLabel(k);
    return keys;
  };
  std::string walk;
  // Just the first key of each direction is shown, separated by spaces, to keep the four
  // directions in one entry.
  for (Action a : {Action::WalkUp, Action::WalkDown, Action::WalkLeft, Action::WalkRight})
    walk += (walk.empty() ? "" : " ") + KB::KeyLabel(Controls::binding(a).keys[0]);
  std::vector<std::string> entries{entry(walk + " / L STICK", PadButton::Count, T("options.controls.robotWalk"))};
  // Walks the action enum by number, so Controls::kActions has to cover its values from 0 without
  // gaps. Actions not marked as robot controls are left out.
  for (size_t i = 0; i < Controls::kActions; ++i) {
    const Action a = static_cast<Action>(i);
    if (!Controls::info(a).robot) continue;
    std::string keys = keysOf(a);
    // The mouse buttons stay as they are beside whatever is bound.
    if (a == Action::RobotFire || a == Action::RobotSingleShot) {
      const std::string mouse = a == Action::RobotFire ? "L MOUSE" : "R MOUSE";
      // A fire action with a key labelled F reads "L MOUSE / F"; with no key it reads just "L
      // MOUSE", without a stray slash.
      keys = keys.empty() ? mouse : mouse + " / " + keys;
    }
    // An action with no key shows "-", so that a pad button alone still has something to stand
    // behind.
    entries.push_back(entry(keys.empty() ? "-" : keys, Controls::binding(a).pad, KB::ActionName(a)));
  }
  std::string hint;
  // Entry 0 gets no separator, entries 3, 6, 9 and so on start a new line, and the others follow
  // after three spaces. Seven entries therefore make lines of three, three and one.
  for (size_t i = 0; i < entries.size(); ++i) hint += (i == 0 ? "" : i % 3 == 0 ? "\n" : "   ") + entries[i];
  return hint;
}

GameObject* Block(const char* name, PrimitiveType shape, std::shared_ptr<Material> m, Vector3 pos, Vector3 scale,
                  Transform* parent = nullptr) {
  return AddPrimitive(name, shape, std::move(m), pos, scale, parent)->gameObject();
}

// A beam one template unit long runs 1 / 0.39 m along +z from its origin, so scaling its
// z by distance × 0.39 spans the distance.
GameObject* Beam(const char* name, const std::shared_ptr<Material>& m, float thickness) {
  GameObject* root = GameObject::Create(name);
  // The length that a scale of 1 has to stand for: 1 / 0.39 is about 2.56 m. A 10 m shot scales z
  // by 3.9, and 3.9 × 2.56 gives the 10 m back.
  const float unit = 1.0f / TRweapon::kLengthPerMetre;
  // The box is centred on its own middle, so it is moved forward by half its length. The root then
  // sits at the near end and stretching it along z leaves the start of the beam in place.
  Block("Beam", PrimitiveType::Box, m, {0, 0, unit * 0.5f}, {thickness, thickness, unit}, &root->transform());
  return root;
}

// The materials are made once and captured by the factories, so beams of one colour share a
// material instead of making one per shot. The names registered here are the ones ArmWeapon refers
// to.
void RegisterEffects() {
  auto red = Material::Create(Color::Hex(0xFF3B3B), Color::Hex(0xFF2020), "laser red");
  auto cyan = Material::Create(Color::Hex(0x8AF7FF), Color::Hex(0x50E8FF), "laser cyan");
  Prefabs::Register("Robot/Laser", [red] { return Beam("Laser", red, 0.05f); });
  Prefabs::Register("Robot/AltLaser", [cyan] { return Beam("AltLaser", cyan, 0.09f); });
  Prefabs::Register("Robot/Sparks", [] {
    GameObject* g = GameObject::Create("Sparks");
    auto* burst = g->AddComponent<ParticleBurst>();
    burst->kind = BurstKind::Sparks;
    burst->scale = 0.5f;
    burst->color = Color::Hex(0xFFE27A);
    return g;
  });
}

// Lays out a square arena of side cfg.arenaSize centred on the origin, with the floor surface at y
// = 0. The visible floor carries no collider of its own here; a separate box stops bodies and
// rays.
void BuildArena(const RobotShowcaseConfig& cfg) {
  RenderSettings& rs = GameObject::Create("Look")->AddComponent<SceneLook>()->look;
  rs.fogStart = 40;
  rs.fogEnd = 140;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetRotation(Quaternion::Euler(50, -30, 0));
  Light* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 0.9f;

  const float s = cfg.arenaSize;
  Block("Floor", PrimitiveType::Plane, Material::Create(Color::Hex(0x6C757D)), {0, 0, 0}, {s, 1, s});
  auto lines = Material::Create(Color::Hex(0xFFD23F));
  // Gives i the values -1 and 1, so each pass adds one line per direction at a quarter of the side
  // from the centre. With a side of 40 the lines lie at -10 and 10.
  for (int i = -1; i <= 1; i += 2) {
    Block("Line", PrimitiveType::Box, lines, {i * s * 0.25f, 0.01f, 0}, {0.15f, 0.02f, s});
    Block("Line", PrimitiveType::Box, lines, {0, 0.01f, i * s * 0.25f}, {s, 0.02f, 0.15f});
  }
  GameObject* ground = GameObject::Create("Ground Collider");
  // The collider is 1 thick, so its centre at -0.5 puts the top at y = 0, level with the visible
  // floor. It is 4 wider than the arena and so reaches under the walls.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>(Vector3{s + 4, 1, s + 4});
  auto wall = Material::Create(Color::Hex(0x3D405B));
  // Centre and size of each wall. The walls are 1 thick and centred half a unit outside the edge,
  // so the inner face lies on the edge: with a side of 40 the centre is at 20.5 and the face at
  // 20. The extra 2 in length closes the corners.
  const Vector3 walls[4][2] = {{{0, 1.5f, s * 0.5f + 0.5f}, {s + 2, 3, 1}},
                               {{0, 1.5f, -s * 0.5f - 0.5f}, {s + 2, 3, 1}},
                               {{s * 0.5f + 0.5f, 1.5f, 0}, {1, 3, s + 2}},
                               {{-s * 0.5f - 0.5f, 1.5f, 0}, {1, 3, s + 2}}};
  for (const auto& w : walls) Block("Wall", PrimitiveType::Box, wall, w[0], w[1])->AddComponent<BoxCollider>();
  auto crate = Material::Create(Color::Hex(0xC68642));
  for (const RobotCoverDef& c : cfg.cover) {
    // The config gives the point on the ground; half the height is added because a box is placed
    // by its centre. A crate 2 high at y = 0 is centred at y = 1.
    GameObject* g = Block("Cover", PrimitiveType::Box, crate, c.position + Vector3{0, c.size.y * 0.5f, 0}, c.size);
    g->transform().SetRotation(Quaternion::Euler(0, c.yaw, 0));
    g->AddComponent<BoxCollider>();
  }
}

// BuildToonRobot leaves both guns inactive, so this switches on the chosen one: 1 is the pistol, 2
// the rifle, and other values leave the hands empty. For 1 and 2 the robot must have been built
// with the weapons option, since the result of Find is used unchecked.
void ShowWeapon(GameObject* robot, int weapon) {
  if (weapon == 1) robot->transform().Find("WeaponA")->gameObject()->SetActive(true);
  if (weapon == 2) robot->transform().Find("WeaponB")->gameObject()->SetActive(true);
}

// Wires a gun made by BuildLaserPistol or BuildLaserRifle. Both add children named "Flash" and
// "Firespot", which are looked up here without a null check, so renaming them in the model breaks
// this.
void ArmWeapon(GameObject* gun, GameObject* player) {
  auto* w = gun->AddComponent<TRweapon>();
  w->player = player;
  w->effects = gun->transform().Find("Flash")->gameObject();
  w->firespot = gun->transform().Find("Firespot");
  w->laser = PrefabRef{"Robot/Laser"};
  w->altlaser = PrefabRef{"Robot/AltLaser"};
  w->sparks = PrefabRef{"Robot/Sparks"};
  w->hitMask = kWorldMask;
}

RobotMovement* BuildPlayer(const RobotShowcaseConfig& cfg, const RobotPalette& palette) {
  RobotModelOptions o;
  // Required: the lookups of "WeaponA" and "WeaponB" further down expect both guns to exist.
  o.weapons = true;
  GameObject* p = BuildToonRobot("PLAYER", palette, o);
  p->setTag("Player");
  p->setLayer(kPlayerLayer);
  p->transform().SetPositionAndRotation(cfg.playerStart, Quaternion::Euler(0, cfg.playerYaw, 0));
  auto* body = p->AddComponent<Rigidbody>();
  // Keeps collisions from tipping the robot over; the physics body moves it without turning it.
  body->setFreezeRotation(true);
  auto* capsule = p->AddComponent<CapsuleCollider>(0.4f, 2.2f);
  // Half of the 2.2 height, so the capsule ends at the robot's origin, which is where its feet
  // are.
  capsule->setCenter({0, 1.1f, 0});
  p->AddComponent<BlobShadow>()->radius = 0.8f;
  auto* anim = p->AddComponent<Animator>();
  anim->LoadController("robotplayer");
  p->AddComponent<RobotRig>()->animator = anim;
  auto* move = p->AddComponent<RobotMovement>();
  move->weaponA = p->transform().Find("WeaponA")->gameObject();
  move->weaponB = p->transform().Find("WeaponB")->gameObject();
  move->jumpforce = cfg.jumpforce;
  move->runspeed = cfg.runspeed;
  move->groundMask = kWorldMask;
  p->AddComponent<DressedRobot>()->material = palette.colours;
  ArmWeapon(move->weaponA.get(), p);
  ArmWeapon(move->weaponB.get(), p);
  // Drawn in the hand, after the rig has posed the arm.
  for (GameObject* gun : {move->weaponA.get(), move->weaponB.get()}) gun->AddComponent<HandHold>()->robot = p;
  return move;
}

// Builds one shootable robot per target in the config and returns handles to them for the HUD.
std::vector<Handle<enemy>> BuildTargets(const RobotShowcaseConfig& cfg, const RobotPalette& palette) {
  std::vector<Handle<enemy>> out;
  int n = 0;
  for (const RobotTargetDef& t : cfg.targets) {
    RobotModelOptions o;
    o.weapons = true;
    o.weaponsAtSide = true;
    // A colour of 0 or more overrides the usual colour per variant, so whatever parts a target
    // wears it is red with a purple base.
    o.colour = 0;
    o.baseColour = 5;
    GameObject* r = BuildToonRobot("Target " + std::to_string(++n), palette, o);
    r->setTag("enemy");
    r->transform().SetPositionAndRotation(t.position, Quaternion::Euler(0, t.yaw, 0));
    // The config lists parts as head, body, arms, legs, the order WearVariants takes. Without this
    // call the six variants of every part would be shown on top of each other.
    WearVariants(r, t.parts[0], t.parts[1], t.parts[2], t.parts[3], true);
    ShowWeapon(r, t.weapon);
    auto* body = r->AddComponent<Rigidbody>();
    body->setMass(2.0f);
    body->setFreezeRotation(true);
    r->AddComponent<BoxCollider>(Vector3{0.9f, 2.2f, 0.7f})->setCenter({0, 1.1f, 0});
    r->AddComponent<BlobShadow>()->radius = 0.8f;
    auto* anim = r->AddComponent<Animator>();
    anim->LoadController("robottarget");
    r->AddComponent<RobotRig>()->animator = anim;
    auto* e = r->AddComponent<enemy>();
    e->life = t.life;
    e->weapon = t.weapon;
    out.push_back(e);
  }
  return out;
}

// Makes a trigger volume with a pad for each pickup and puts a preview above it: the gun if it
// offers one, otherwise a small robot wearing the parts.
void BuildPickups(const RobotShowcaseConfig& cfg, const RobotPalette& palette) {
  auto ring = Material::Create(Color::Hex(0x5BC0EB), Color::Hex(0x3A8FB7));
  int n = 0;
  for (const RobotPickupDef& d : cfg.pickups) {
    GameObject* g = GameObject::Create("Pickup " + std::to_string(++n));
    g->transform().SetPosition(d.position);
    auto* trigger = g->AddComponent<SphereCollider>(0.9f);
    // Radius and centre height are both 0.9, so the sphere just touches the ground and a robot
    // walking up enters it.
    trigger->setCenter({0, 0.9f, 0});
    trigger->setIsTrigger(true);
    auto* pick = g->AddComponent<pickpart>();
    pick->head = d.head;
    pick->arms = d.arms;
    pick->body = d.body;
    pick->legs = d.legs;
    pick->weapon = d.weapon;
    Block("Pad", PrimitiveType::Cylinder, ring, {0, 0.05f, 0}, {1.4f, 0.1f, 1.4f}, &g->transform());
    if (d.weapon > 0) {
      // A weapon value of 1 shows the pistol and any higher value the rifle.
      GameObject* gun = d.weapon == 1 ? BuildLaserPistol("Gun", palette, &g->transform())
                                      : BuildLaserRifle("Gun", palette, &g->transform());
      gun->transform().SetLocalPosition({0, 1.0f, 0});
      gun->transform().SetLocalScale({1.6f, 1.6f, 1.6f});
    } else {
      // A small copy of the parts on offer.
      RobotModelOptions o;
      GameObject* mini = BuildToonRobot("Parts", palette, o, &g->transform());
      mini->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
      mini->transform().SetLocalPosition({0, 0.35f, 0});
      // Pickup parts count from 1, with 0 for none. Subtracting 1 turns head 3 into variant 2, and
      // 0 into -1, which matches no variant and leaves that part hidden.
      WearVariants(mini, d.head - 1, d.body - 1, d.arms - 1, d.legs - 1, false);
    }
  }
}

void BuildDecor(const RobotShowcaseConfig& cfg, const RobotPalette& palette) {
  int n = 0;
  for (const RobotDecorDef& d : cfg.decor) {
    RobotModelOptions o;
    // Cycles through palette entries 3, 4 and 5; n is still the count before this robot, so the
    // first gets 3 and the fourth gets 3 again.
    o.colour = 3 + n % 3;
    GameObject* r = BuildToonRobot("Decor Robot " + std::to_string(++n), palette, o);
    r->transform().SetPositionAndRotation(d.position, Quaternion::Euler(0, d.yaw, 0));
    WearVariants(r, d.parts[0], d.parts[1], d.parts[2], d.parts[3], true);
    auto* anim = r->AddComponent<Animator>();
    anim->LoadController("robotdisplay");
    r->AddComponent<allanimations>();
    r->AddComponent<RobotRig>()->animator = anim;
    r->AddComponent<RagDoll>();
  }
}

// Makes the real camera and a separate virtual one that follows the player. Field of view and far
// plane are given to both with the same values, so changing one means changing the other.
void BuildCamera(RobotMovement* player) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  Camera* c = cam->AddComponent<Camera>();
  c->fieldOfView = 55.0f;
  c->farClipPlane = 300.0f;
  GameObject* rig = GameObject::Create("Follow Rig");
  Transform& p = player->transform();
  const Vector3 offset{0, 3.2f, -6.5f};
  // The rig starts where the follow offset will hold it, behind the player for whatever way the
  // player faces, so the damping has no long glide from the origin to make up.
  rig->transform().SetPosition(p.position() + p.rotation() * offset);
  rig->transform().LookAt(p.position() + Vector3{0, 1.4f, 0} + p.forward() * 4.0f);
  auto* v = rig->AddComponent<VirtualCamera>();
  v->follow = &p;
  v->lookAt = &p;
  // The offset turns with the player's heading alone, so pitch or roll of the robot does not swing
  // the camera.
  v->binding = VirtualCamera::Binding::TargetYaw;
  v->followOffset = offset;
  v->lookAtOffset = {0, 1.4f, 0};
  v->positionDamping = 0.25f;
  v->rotationDamping = 0.15f;
  v->lens.fieldOfView = 55.0f;
  v->lens.farClipPlane = 300.0f;
}

// Takes the target list by value and moves it into the HUD, which keeps it from then on.
void BuildHud(RobotMovement* player, std::vector<Handle<enemy>> targets) {
  GameObject* canvas = ui::CreateCanvas("Arena HUD");
  CanvasFit::Apply(canvas);
  auto* hud = canvas->AddComponent<ArenaHud>();
  hud->robot = player;
  hud->targets = std::move(targets);
  hud->targetsText = ui::AddText(canvas, "Targets", ui::Place::Top({0, -50}, {900, 90}), "", 64,
                                 TextAnchor::MiddleCenter, Color::Hex(0xFFD23F));
  hud->targetsText.get()->bold = true;
  PlayLayout::Legible(hud->targetsText.get());  // over the arena floor
  hud->weaponText = ui::AddText(canvas, "Weapon", ui::Place::BottomRight({-40, 160}, {560, 70}), "", 44,
                                TextAnchor::MiddleRight);
  // A ring with a dot where the shots land, shown while a gun is in hand.
  Text* cross = ui::AddText(canvas, "Crosshair", ui::Place::Centre({}, {90, 90}), "( + )", 44, TextAnchor::MiddleCenter,
                            Color::Hex(0xFFE66D));
  cross->bold = true;
  // Starts hidden because the player begins without a gun in hand.
  cross->gameObject()->SetActive(false);
  hud->crosshair = cross->GetComponent<RectTransform>();
  hud->aimMask = kWorldMask;
  // The hint text is composed once, while the scene is built, from the bindings of that moment.
  Text* hint = ui::AddText(canvas, "Hint", ui::Place::BottomLeft({40, 40}, {1500, 200}), ControlsHint(), 30,
                           TextAnchor::LowerLeft);
  PlayLayout::Legible(hint);
  // The arrows, Space and the pad drive the robot here, so these are for the pointer only.
  ui::AddButton(canvas, "Dress Up", ui::Place::TopRight({-30, -30}, {320, 90}), T("robot.workshop"),
                [] { SceneManager::LoadSceneAsync(SceneIndex::Robot); }, Color::Hex(0x8E5BBF), 40)
      ->navigable = false;
  ui::AddButton(canvas, "Menu", ui::Place::TopLeft({30, -30}, {220, 90}), T("robot.menu"),
                [] { SceneManager::LoadSceneAsync(SceneIndex::Menu); }, Color::Hex(0x4A4E69), 40)
      ->navigable = false;
}

// Carries the palette from the first build step to the second.
struct Arena {
  RobotPalette palette;
};

}  // namespace

// Queues the two steps. Both lambdas hold the shared_ptr, so the palette outlives this function,
// and the first step must run before the second because it fills the palette.
void BuildRobotArena(SceneBuilder& b) {
  auto a = std::make_shared<Arena>();
  b.Step([a] {
    a->palette = RobotPalette::Make();
    RegisterEffects();
    BuildArena(RobotContent());
    GameObject* manager = GameObject::Create("Combat Demo");
    manager->AddComponent<ShowcaseAudio>();
    manager->AddComponent<ShowcaseBack>()->scene = SceneIndex::Robot;
  });
  b.Step([a] {
    // The camera and HUD need the player, and the HUD also needs the targets, which fixes this
    // order.
    const RobotShowcaseConfig& cfg = RobotContent();
    RobotMovement* player = BuildPlayer(cfg, a->palette);
    std::vector<Handle<enemy>> targets = BuildTargets(cfg, a->palette);
    BuildPickups(cfg, a->palette);
    BuildDecor(cfg, a->palette);
    BuildCamera(player);
    BuildHud(player, std::move(targets));
  });
}

}  // namespace gs
