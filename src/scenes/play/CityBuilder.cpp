/*
 * Turns a city layout into scene objects under one root. Build lays the ground, the floor slab and
 * the edge walls, passes the placements one by one to BuildPlacement, then adds the target and the
 * spawn markers. A placement's tag decides its model, body, shadow and health bar, while its kind
 * names the object and picks variants within a model. The drawn parts go through Prim, which
 * shares materials by colour through Paint's cache. Placements have their origin at ground level,
 * so models and colliders are raised by half their height; helicopters have theirs at the centre
 * of the body.
 */
#include "scenes/play/CityBuilder.h"

#include <algorithm>
#include <map>
#include <memory>

#include "opponents/HeliController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "play/FaceCamera.h"
#include "play/health.h"
#include "scenes/play/MilitaryBuilder.h"

namespace gs {

namespace {

// One material per colour keeps the instanced batches few.
std::shared_ptr<Material> Paint(Color c, Color emission = Color::black()) {
  // Weak pointers let a material go once nothing drawn uses it. The entry stays behind, its lock
  // then gives null, and the next request for that colour creates the material again.
  static std::map<std::tuple<int, int, int, int, int>, std::weak_ptr<Material>> cache;
  // Rounds a channel to the nearest of 256 steps, so colours that differ by less than a step can
  // share a material: 0.5 becomes 127.5 + 0.5 = 128, and 0.501 also gives 128.
  auto q = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  auto key = std::make_tuple(q(c.r), q(c.g), q(c.b), q(c.a), q(emission.r + emission.g + emission.b));
  if (auto m = cache[key].lock()) return m;
  auto m = Material::Create(c, emission);
  cache[key] = m;
  return m;
}

// Positions are the centre of the part and scales its full size, both in the parent's space. A
// part of height h that stands on the ground is therefore placed at h / 2.
MeshRenderer* Prim(Transform* parent, PrimitiveType shape, Color c, Vector3 pos, Vector3 scale, Vector3 euler = {},
                   Color emission = Color::black()) {
  return AddModelPart(*parent, shape, Paint(c, emission), pos, scale, euler);
}

const Color kDark = Color::Hex(0x2B2D42);
const Color kGlass = Color::Hex(0x9AD1F5);
const Color kTyre = Color::Hex(0x1E1E1E);

void BuildingModel(Transform* t, const Placement& p, Color window) {
  Vector3 s = p.size;
  Prim(t, PrimitiveType::Box, p.color, {0, s.y * 0.5f, 0}, s);
  Prim(t, PrimitiveType::Box, p.accent, {0, s.y + 0.2f, 0}, {s.x + 0.4f, 0.4f, s.z + 0.4f});
  // Window bands on the four faces: one box per floor and face keeps the object count low.
  int floors = std::max(1, p.floors);
  // Dividing by floors + 1 leaves a gap below the first band and above the last. A building 20
  // high with 4 floors has a step of 4 and bands centred at 4, 8, 12 and 16, each 1.4 high.
  float step = s.y / static_cast<float>(floors + 1);
  // At most 12 floors get bands, which caps a building at 24 window boxes. The step still comes
  // from the full floor count, so the bands of a taller building stay on its lower floors.
  for (int f = 1; f <= floors && f <= 12; ++f) {
    float y = step * static_cast<float>(f);
    // Each box runs right through the building and shows on two opposite faces, so two boxes serve
    // all four. The extra 0.06 makes it stand out 0.03 from either wall; flush with the wall, the
    // two surfaces would flicker.
    Prim(t, PrimitiveType::Box, window, {0, y, 0}, {s.x + 0.06f, step * 0.35f, s.z * 0.8f});
    Prim(t, PrimitiveType::Box, window, {0, y, 0}, {s.x * 0.8f, step * 0.35f, s.z + 0.06f});
  }
}

// Parts are fractions of the placement's size. The body reaches from 0.125 to 0.575 of the height
// and the cabin starts at 0.55, so the overlap leaves no gap between them.
void CarModel(Transform* t, const Placement& p) {
  Vector3 s = p.size;
  Prim(t, PrimitiveType::Box, p.color, {0, s.y * 0.35f, 0}, {s.x, s.y * 0.45f, s.z});
  Prim(t, PrimitiveType::Box, p.kind == "taxi" ? Color::Hex(0xFFD23F) : kGlass, {0, s.y * 0.75f, -s.z * 0.05f},
       {s.x * 0.85f, s.y * 0.4f, s.z * 0.55f});
  // The quarter turn about z lays the cylinder's axis across the car, so the middle scale value is
  // the tyre's width. The centre height of 0.15 is half the 0.3 diameter, which puts the tyre on
  // the ground.
  for (float x : {-0.5f, 0.5f})
    for (float z : {-0.32f, 0.32f})
      Prim(t, PrimitiveType::Cylinder, kTyre, {x * s.x, s.y * 0.15f, z * s.z}, {s.y * 0.3f, s.x * 0.12f, s.y * 0.3f},
           {0, 0, 90});
}

void BikeModel(Transform* t, const Placement& p) {
  Vector3 s = p.size;
  Prim(t, PrimitiveType::Box, p.color, {0, s.y * 0.5f, 0}, {s.x * 0.4f, s.y * 0.2f, s.z * 0.8f});
  // Same rule as the car's tyres: centred at a quarter of the height with a diameter of half, so
  // both wheels touch the ground.
  for (float z : {-0.4f, 0.4f})
    Prim(t, PrimitiveType::Cylinder, kTyre, {0, s.y * 0.25f, z * s.z}, {s.y * 0.5f, s.x * 0.3f, s.y * 0.5f}, {0, 0, 90});
  Prim(t, PrimitiveType::Box, kDark, {0, s.y * 0.85f, s.z * 0.35f}, {s.x, s.y * 0.08f, s.z * 0.08f});
}

void BoatModel(Transform* t, const Placement& p) {
  Vector3 s = p.size;
  Prim(t, PrimitiveType::Box, p.color, {0, s.y * 0.2f, 0}, {s.x, s.y * 0.4f, s.z});
  // The quarter turn about x lays the cone's axis along z and makes it the bow, so a boat's front
  // is its +z end.
  Prim(t, PrimitiveType::Cone, p.color, {0, s.y * 0.2f, s.z * 0.55f}, {s.x, s.y * 0.4f, s.x}, {90, 0, 0});
  if (p.kind == "sailboat") {
    Prim(t, PrimitiveType::Cylinder, kDark, {0, s.y * 0.6f, 0}, {0.08f, s.y * 0.8f, 0.08f});
    Prim(t, PrimitiveType::Box, Color::Hex(0xF8F9FA), {0, s.y * 0.6f, -s.z * 0.15f}, {0.05f, s.y * 0.6f, s.z * 0.4f});
  } else {
    Prim(t, PrimitiveType::Box, p.accent, {0, s.y * 0.6f, -s.z * 0.1f}, {s.x * 0.7f, s.y * 0.4f, s.z * 0.4f});
  }
}

// Chooses by kind, since all small objects share one tag. A kind with no branch of its own is
// drawn as a bench, so a new kind needs a branch here to look different.
void SmallModel(Transform* t, const Placement& p) {
  Vector3 s = p.size;
  if (p.kind == "lamp") {
    Prim(t, PrimitiveType::Cylinder, kDark, {0, s.y * 0.5f, 0}, {0.12f, s.y, 0.12f});
    Prim(t, PrimitiveType::Sphere, Color::Hex(0xFFF3B0), {0, s.y, 0}, {0.45f, 0.45f, 0.45f}, {},
         Color::Hex(0xFFE066));
  } else if (p.kind == "tree") {
    // The trunk ends at 0.6 of the height and the crown begins at 0.4, so the crown hides the
    // trunk's top.
    Prim(t, PrimitiveType::Cylinder, Color::Hex(0x7F5539), {0, s.y * 0.3f, 0}, {s.x * 0.2f, s.y * 0.6f, s.x * 0.2f});
    Prim(t, PrimitiveType::Sphere, p.color, {0, s.y * 0.7f, 0}, {s.x, s.y * 0.6f, s.x});
  } else if (p.kind == "hydrant") {
    Prim(t, PrimitiveType::Cylinder, p.color, {0, s.y * 0.45f, 0}, {s.x, s.y * 0.9f, s.x});
    Prim(t, PrimitiveType::Sphere, p.color, {0, s.y * 0.9f, 0}, {s.x, s.x, s.x});
  } else if (p.kind == "bin") {
    Prim(t, PrimitiveType::Cylinder, p.color, {0, s.y * 0.5f, 0}, s);
  } else {  // benches and anything else: a seat on legs
    Prim(t, PrimitiveType::Box, p.color, {0, s.y * 0.6f, 0}, {s.x, s.y * 0.15f, s.z});
    Prim(t, PrimitiveType::Box, kDark, {0, s.y * 0.3f, 0}, {s.x * 0.9f, s.y * 0.6f, s.z * 0.2f});
  }
}

// A small bar over the object, square to the camera. It stays switched off until the
// object is first hurt, so an untouched city draws and updates none of them.
void AddHealthBar(GameObject* g, health* hp, const Placement& p) {
  // The bar floats 1 above the top of the object. A helicopter's origin is its centre, so one 4
  // high has its bar at 2 + 1 = 3; a building 20 high, measured from the ground, has it at 21.
  const bool hovering = p.tag == "Helicopter";
  GameObject* holder = GameObject::Create("HealthBar", &g->transform(), false);
  holder->transform().SetLocalPosition({0, (hovering ? p.size.y * 0.5f : p.size.y) + 1.0f, 0});
  // Six tenths of the object's width, kept between 1.6 and 5: a width of 2 would give 1.2 and gets
  // 1.6, a width of 10 would give 6 and gets 5.
  holder->AddComponent<RectTransform>()->sizeDelta = {std::clamp(p.size.x * 0.6f, 1.6f, 5.0f), 0.32f};
  holder->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
  holder->AddComponent<FaceCamera>();
  hp->_fillbar = ui::AddBar(holder, "Bar", ui::Place::Fill(), Color::Hex(0xFF5E3A), Color::Hex(0x14213D, 0.85f));
  hp->barHolder = holder;
}

GameObject* Marker(const char* name, const SpawnPoint& s, Transform* parent) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetPositionAndRotation(s.position, s.rotation());
  return g;
}

void Ground(const CityLayout& l, Transform* parent) {
  const CityPalette& c = l.palette;
  Rect b = l.bounds;
  // Grass out to the cameras' far plane, so no view from inside the walls reaches its end.
  const float grass = 2 * CityBuilder::kGrassBeyond;
  Prim(parent, PrimitiveType::Plane, c.grass, {b.centerX(), 0, b.centerZ()}, {b.width() + grass, 1, b.depth() + grass});
  for (const Rect& r : l.blocks)
    Prim(parent, PrimitiveType::Box, c.sidewalk, {r.centerX(), 0.05f, r.centerZ()}, {r.width(), 0.1f, r.depth()});
  for (const Rect& r : l.parks)
    Prim(parent, PrimitiveType::Box, c.grass, {r.centerX(), 0.11f, r.centerZ()}, {r.width(), 0.02f, r.depth()});
  for (const Rect& r : l.water)
    Prim(parent, PrimitiveType::Box, c.water, {r.centerX(), 0.02f, r.centerZ()}, {r.width(), 0.04f, r.depth()});
  for (const Street& s : l.streets) {
    Rect r = s.area;
    Prim(parent, PrimitiveType::Box, s.bridge ? c.bridge : c.street, {r.centerX(), s.bridge ? 0.1f : 0.03f, r.centerZ()},
         {r.width(), s.bridge ? 0.2f : 0.06f, r.depth()});
    // Centre line.
    if (s.alongX)
      Prim(parent, PrimitiveType::Box, c.lane, {r.centerX(), 0.07f, r.centerZ()}, {r.width(), 0.02f, 0.15f});
    else
      Prim(parent, PrimitiveType::Box, c.lane, {r.centerX(), 0.07f, r.centerZ()}, {0.15f, 0.02f, r.depth()});
  }
}

// Four walls just outside the city's edge. The solid part stands taller than a jump carries
// the creature but below the helicopters' lowest flight, so nothing on foot leaves the map
// and no helicopter ends on it; only a low kerb of it is drawn.
void Walls(const Rect& b, Transform* parent) {
  GameObject* walls = GameObject::Create("CityWalls", parent);
  const float t = CityBuilder::kWallThickness, h = CityBuilder::kWallHeight, kerb = 2.5f;
  // Moves the wall centre lines out by half the thickness, which puts the inner faces on the
  // city's bounds. With maxX at 200 the centre is at 202 and the wall fills 200 to 204.
  const Rect o = b.Grown(t * 0.5f, t * 0.5f);
  struct Side {
    Vector3 centre, size;
  };
  // The two walls along x are longer by a thickness at each end and so close the corners; the two
  // along z span just the city's depth and meet them without overlapping.
  const Side sides[] = {
      {{b.centerX(), 0, o.minZ}, {b.width() + 2 * t, 0, t}},
      {{b.centerX(), 0, o.maxZ}, {b.width() + 2 * t, 0, t}},
      {{o.minX, 0, b.centerZ()}, {t, 0, b.depth()}},
      {{o.maxX, 0, b.centerZ()}, {t, 0, b.depth()}},
  };
  for (const Side& s : sides) {
    GameObject* w = GameObject::Create("Wall", &walls->transform());
    w->transform().SetPosition(s.centre);
    // The wall object sits at y = 0, so the collider is raised by half its height of 14 to reach
    // from the ground up. What is drawn ends at 2.8: the 2.5 kerb and a 0.3 stripe on it.
    w->AddComponent<BoxCollider>(Vector3{s.size.x, h, s.size.z})->setCenter({0, h * 0.5f, 0});
    Prim(&w->transform(), PrimitiveType::Box, Color::Hex(0x8D99AE), {0, kerb * 0.5f, 0}, {s.size.x, kerb, s.size.z});
    Prim(&w->transform(), PrimitiveType::Box, Color::Hex(0xFFD23F), {0, kerb + 0.15f, 0}, {s.size.x, 0.3f, s.size.z});
  }
}

}  // namespace

GameObject* CityBuilder::BuildPlacement(const Placement& p, Transform* parent) {
  GameObject* g = GameObject::Create(p.kind, parent);
  g->setTag(p.tag);
  g->transform().SetPositionAndRotation(p.position, p.rotation());
  const std::string& tag = p.tag;
  // A target is only a tagged point: it gets no model, collider or health.
  if (tag == "Target") return g;
  // The model on a child of its own, so a hit can shake it without moving the body.
  Transform* t = &GameObject::Create("Model", &g->transform())->transform();
  // No branch matches tanks or helicopters; their Model child is still empty when it goes to
  // MilitaryBuilder::Equip below.
  if (tag == "Buildings")
    BuildingModel(t, p, Color::Hex(0x2E4057));
  else if (tag == "Cars")
    CarModel(t, p);
  else if (tag == "Bikes")
    BikeModel(t, p);
  else if (tag == "Boat")
    BoatModel(t, p);
  else if (tag == "SmallObjects")
    SmallModel(t, p);
  // Buildings stand still until they collapse, then fall through the ground.
  if (tag == "Buildings") {
    auto* rb = g->AddComponent<Rigidbody>();
    rb->setMass(kBuildingMass);
    rb->setIsKinematic(true);
  }
  // Helicopters hover on a body of their own so that a kill can drop them.
  if (tag == "Helicopter") {
    // Unlike a building's, this body is not kinematic: it stays up because gravity is off for it,
    // and the controller is handed the same body to work on.
    auto* rb = g->AddComponent<Rigidbody>();
    rb->setMass(1000);
    rb->setUseGravity(false);
    g->AddComponent<HeliController>()->_rb = rb;
  }
  auto* box = g->AddComponent<BoxCollider>(p.size);
  // Follows the same origin rule as the health bar: centred on a helicopter, raised by half the
  // height for everything that stands on the ground.
  box->setCenter({0, tag == "Helicopter" ? 0.0f : p.size.y * 0.5f, 0});
  if (tag == "Cars" || tag == "Tank" || tag == "Helicopter")
    g->AddComponent<BlobShadow>()->radius = std::max(p.size.x, p.size.z) * 0.6f;

  auto* hp = g->AddComponent<health>();
  // At least 1, so a placement with zero or negative hit points still starts alive and its total
  // can be divided by.
  hp->_totalhealth = std::max(1, p.hitPoints);
  hp->_currenthealth = hp->_totalhealth;
  if (tag == "Buildings" || tag == "Tank" || tag == "Helicopter") AddHealthBar(g, hp, p);
  // Comes last, when the body, collider and health that the tag calls for are already on the
  // object.
  MilitaryBuilder::Equip(*g, p, *t);
  return g;
}

BuiltCity CityBuilder::Build(const CityLayout& layout) {
  BuiltCity out;
  out.root = GameObject::Create("City");
  Transform* root = &out.root->transform();
  GameObject* ground = GameObject::Create("Ground", root);
  Ground(layout, &ground->transform());
  // One slab under the whole map for everything to stand on; its top is y = 0.
  Rect b = layout.bounds;
  // Reaches 100 past the bounds on each side, so it also lies under the walls. The grass beyond
  // that is only drawn.
  auto* floor = ground->AddComponent<BoxCollider>(Vector3{b.width() + 200, 2, b.depth() + 200});
  floor->setCenter({b.centerX(), -1, b.centerZ()});
  floor->setIsFloor(true);  // met only from above: one contact a body instead of four
  Walls(b, root);
  // CityLife finds this object by its name and goes through its direct children; under another
  // name or a level deeper, the buildings would get no see-through or pickup parts.
  GameObject* things = GameObject::Create("Destructibles", root);
  layout.ForEachPlacement([&](const Placement& p) {
    // The target is created once below from layout.target, so it is skipped here and left out of
    // the destructibles count.
    if (p.tag == "Target") return;
    BuildPlacement(p, &things->transform());
    ++out.destructibles;
  });
  out.target = GameObject::Create("Target", root);
  out.target->setTag("Target");
  out.target->transform().SetPosition(layout.target.position);
  GameObject* spawns = GameObject::Create("Spawns", root);
  for (const SpawnPoint& s : layout.playerSpawns) out.playerSpawns.push_back(Marker("PlayerSpawn", s, &spawns->transform()));
  out.freeModeSpawn = Marker("FreeModeSpawnPoint", layout.freeModeSpawn, &spawns->transform());
  for (const SpawnPoint& s : layout.rivalSpawns) out.rivalSpawns.push_back(Marker("RivalSpawn", s, &spawns->transform()));
  for (const SpawnPoint& s : layout.bossSpawns) out.bossSpawns.push_back(Marker("BossSpawn", s, &spawns->transform()));
  for (const SpawnPoint& s : layout.civilianSpawns)
    out.civilianSpawns.push_back(Marker("CivilianSpawn", s, &spawns->transform()));
  return out;
}

}  // namespace gs
