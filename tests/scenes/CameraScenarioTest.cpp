#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arena/xpAnimal.h"
#include "bots/AutoplayBot.h"
#include "content/ContentLoader.h"
#include "creature/CreatureRig.h"
#include "creature/PlayerController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "scenes/play/PlayScene.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"
#include "engine/io/IoSystems.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"

namespace gs {
namespace {

// A box in some object's space: what a renderer draws (its mesh's bounds) or a collider's.
struct Box {
  Matrix4x4 toLocal;  // world to the box's space
  Vector3 lo, hi;
  Vector3 centre;  // world, with the radius of a sphere around it for quick rejects
  float radius = 0;
  Handle<MeshRenderer> drawn;  // null for a collider
  Handle<BoxCollider> building;  // the building it is part of, if any
  std::string name;
};

Box MakeBox(const Matrix4x4& toWorld, Vector3 lo, Vector3 hi) {
  Box b;
  b.toLocal = toWorld.inverse();
  b.lo = lo;
  b.hi = hi;
  b.centre = toWorld.MultiplyPoint3x4((lo + hi) * 0.5f);
  for (int i = 0; i < 8; ++i) {
    Vector3 c{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    b.radius = std::max(b.radius, Vector3::Distance(toWorld.MultiplyPoint3x4(c), b.centre));
  }
  return b;
}

bool Inside(const Box& b, Vector3 world, float grow = 0) {
  Vector3 p = b.toLocal.MultiplyPoint3x4(world);
  return p.x > b.lo.x - grow && p.x < b.hi.x + grow && p.y > b.lo.y - grow && p.y < b.hi.y + grow &&
         p.z > b.lo.z - grow && p.z < b.hi.z + grow;
}

// Whether the open segment a-b passes through the box (slab test in the box's space), shrunk
// by a hair so that a line grazing a face does not count.
bool Crosses(const Box& b, Vector3 a, Vector3 c) {
  // Quick reject: the segment's distance to the bounding sphere.
  Vector3 ab = c - a;
  float t = Mathf::Clamp01(Vector3::Dot(b.centre - a, ab) / std::max(1e-6f, Vector3::Dot(ab, ab)));
  if (Vector3::Distance(a + ab * t, b.centre) > b.radius) return false;
  Vector3 p = b.toLocal.MultiplyPoint3x4(a), q = b.toLocal.MultiplyPoint3x4(c);
  Vector3 d = q - p;
  float t0 = 0, t1 = 1;
  const float eps = 0.02f;
  for (int axis = 0; axis < 3; ++axis) {
    float o = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    float v = axis == 0 ? d.x : axis == 1 ? d.y : d.z;
    float lo = (axis == 0 ? b.lo.x : axis == 1 ? b.lo.y : b.lo.z) + eps;
    float hi = (axis == 0 ? b.hi.x : axis == 1 ? b.hi.y : b.hi.z) - eps;
    if (std::fabs(v) < 1e-7f) {
      if (o <= lo || o >= hi) return false;
      continue;
    }
    float e0 = (lo - o) / v, e1 = (hi - o) / v;
    if (e0 > e1) std::swap(e0, e1);
    t0 = std::max(t0, e0);
    t1 = std::min(t1, e1);
    if (t0 >= t1) return false;
  }
  return true;
}

bool Within(const Transform* t, const Transform* root) {
  for (; t; t = t->parent())
    if (t == root) return true;
  return false;
}

// What the player's view is checked against: every drawn thing (but the creature) and the
// buildings' solid boxes.
struct CityBoxes {
  std::vector<Box> drawn;
  std::vector<Box> solid;

  void Collect(const Transform* creature) {
    drawn.clear();
    solid.clear();
    for (MeshRenderer* r : MeshRenderer::active()) {
      if (!r->mesh || !r->material || Within(&r->transform(), creature)) continue;
      Box b = MakeBox(r->transform().localToWorldMatrix(), r->mesh->boundsMin(), r->mesh->boundsMax());
      b.drawn = r;
      b.name = r->gameObject()->name();
      for (const Transform* p = r->transform().parent(); p; p = p->parent())
        if (!p->gameObject()->tag().empty() && p->gameObject()->tag() != "Untagged") {
          b.name = p->gameObject()->tag() + " " + p->gameObject()->name();
          if (p->gameObject()->tag() == "Buildings") b.building = p->gameObject()->GetComponent<BoxCollider>();
          break;
        }
      drawn.push_back(b);
    }
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Buildings")) {
      auto* box = g->GetComponent<BoxCollider>();
      if (!box || !g->activeInHierarchy()) continue;
      Vector3 half = box->size() * 0.5f;
      Box b = MakeBox(g->transform().localToWorldMatrix(), box->center() - half, box->center() + half);
      b.name = g->name();
      solid.push_back(b);
    }
  }
};

// The creature's model: its drawn extent in the model's own space, from the renderers.
struct CreatureShape {
  const Transform* model = nullptr;
  Vector3 lo, hi;

  explicit CreatureShape(GameObject* creature) {
    auto* rig = creature->GetComponent<CreatureRig>();
    model = rig ? rig->modelRoot.get() : &creature->transform();
    const Matrix4x4 toModel = model->localToWorldMatrix().inverse();
    bool first = true;
    for (MeshRenderer* r : model->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
      const Matrix4x4 m = toModel * r->transform().localToWorldMatrix();
      for (int i = 0; i < 8; ++i) {
        Vector3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
        Vector3 c = m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        this->lo = first ? c : Vector3{std::min(this->lo.x, c.x), std::min(this->lo.y, c.y), std::min(this->lo.z, c.z)};
        this->hi = first ? c : Vector3{std::max(this->hi.x, c.x), std::max(this->hi.y, c.y), std::max(this->hi.z, c.z)};
        first = false;
      }
    }
  }
  Box WorldBox() const { return MakeBox(model->localToWorldMatrix(), lo, hi); }
  // Points spread over the upper half of the body (in the model's middle plane).
  void UpperBody(std::vector<Vector3>& out) const {
    out.clear();
    const Matrix4x4& m = model->localToWorldMatrix();
    const Vector3 c = (lo + hi) * 0.5f, s = hi - lo;
    for (float fy : {0.55f, 0.75f, 0.95f})
      for (float fx : {-0.3f, 0.0f, 0.3f}) out.push_back(m.MultiplyPoint3x4({c.x + fx * s.x, lo.y + fy * s.y, c.z}));
  }
};

// What went wrong in a run, counted over the frames checked, with the first of each.
struct ViewFaults {
  int checked = 0;
  int cameraInBuilding = 0, cameraInCreature = 0, blocked = 0, creatureSeeThrough = 0, offScreen = 0, tooClose = 0;
  std::string first;
  void Note(int& count, const std::string& what) {
    if (count++ == 0 && first.empty()) first = what;
  }
  bool clean() const { return cameraInBuilding + cameraInCreature + blocked + creatureSeeThrough + offScreen + tooClose == 0; }
};

std::ostream& operator<<(std::ostream& os, const ViewFaults& f) {
  return os << f.checked << " frames checked: camera in a building " << f.cameraInBuilding << ", camera in the creature "
            << f.cameraInCreature << ", view blocked " << f.blocked << ", creature see-through "
             << f.creatureSeeThrough << ", upper body off screen " << f.offScreen << ", camera too close " << f.tooClose << "; first: " << f.first;
}

std::string Where(Vector3 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return buf;
}

// One frame's look through the main camera at the creature.
void CheckView(const CityBoxes& city, GameObject* creature, ViewFaults& f, std::vector<Vector3>& points) {
  Camera* cam = Camera::main();
  if (!cam) return;
  ++f.checked;
  const Vector3 eye = cam->transform().position();
  const CreatureShape shape(creature);
  // The near plane reaches about half a unit round the eye at these lenses.
  if (Inside(shape.WorldBox(), eye, cam->nearClipPlane * 1.5f)) f.Note(f.cameraInCreature, "camera in the creature at " + Where(eye));
  for (const Box& b : city.solid)
    if (Inside(b, eye)) {
      f.Note(f.cameraInBuilding, "camera inside " + b.name + " at " + Where(eye));
      break;
    }
  for (MeshRenderer* r : shape.model->gameObject()->GetComponentsInChildren<MeshRenderer>())
    if (r->material && r->material->transparent()) {
      f.Note(f.creatureSeeThrough, "creature part " + r->gameObject()->name() + " see-through");
      break;
    }
  // The upper body on screen, and seen from far enough back to make out the creature: at
  // least one and a half times its height from it, not filling the view with its face.
  shape.UpperBody(points);
  for (Vector3 p : points) {
    const Vector3 v = cam->WorldToViewportPoint(p);
    if (v.z <= 0 || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) {
      f.Note(f.offScreen, "the creature's " + Where(p) + " off screen, at " + Where(v) + ", from " + Where(eye) + " (frame " +
                              std::to_string(f.checked) + ")");
      break;
    }
  }
  const Vector3 local = shape.model->InverseTransformPoint(eye);
  const Vector3 nearest{std::clamp(local.x, shape.lo.x, shape.hi.x), std::clamp(local.y, shape.lo.y, shape.hi.y),
                        std::clamp(local.z, shape.lo.z, shape.hi.z)};
  const float gap = Vector3::Distance(shape.model->TransformPoint(nearest), eye), height = shape.hi.y - shape.lo.y;
  if (gap < 1.5f * height * shape.model->lossyScale().y)
    f.Note(f.tooClose, "the camera " + std::to_string(gap) + " from the creature at " + Where(eye) + " (frame " +
                           std::to_string(f.checked) + ")");
  for (const Box& b : city.drawn) {
    MeshRenderer* r = b.drawn.get();
    if (!r || !r->isActiveAndEnabled() || !r->material || r->material->transparent()) continue;
    // A wrecked building sinks out of sight for 3 s with its collider off; not counted here.
    if (b.building && !b.building->enabled()) continue;
    bool hit = false;
    for (Vector3 p : points)
      if (Crosses(b, eye, p)) {
        hit = true;
        break;
      }
    if (hit) {
      f.Note(f.blocked, b.name + " opaque between the camera at " + Where(eye) + " and the creature at " +
                            Where(creature->transform().position()) + " (frame " + std::to_string(f.checked) + ")");
      break;
    }
  }
}

// Moving things and rivals keep off the walk; the city's buildings, trees and lamps stay.
void StillCity() {
  for (const char* tag : {"Cars", "Bikes", "Boat", "Tank", "Helicopter", "Pickups", "Enemy"})
    for (GameObject* g : GameObject::FindGameObjectsWithTag(tag))
      if (g->GetComponent<xpAnimal>() || std::string(tag) != "Enemy") g->SetActive(false);
  if (GameManager::Instance) GameManager::Instance->UseMeteor = false;
}

// The block of the city's tallest building, and the loop round it along the edge of its
// sidewalk, close by the buildings.
std::vector<Vector3> LoopRoundTallestBlock() {
  const CityLayout& l = PlayContent::Get()->cityLayout;
  const Placement* tallest = nullptr;
  for (const Placement& b : l.buildings)
    if (!tallest || b.size.y > tallest->size.y) tallest = &b;
  Rect block{};
  for (const Rect& r : l.blocks)
    if (tallest && r.Contains(tallest->position.x, tallest->position.z)) block = r;
  const Rect loop = block.Grown(0.5f, 0.5f);
  return {{loop.minX, 0, loop.minZ}, {loop.maxX, 0, loop.minZ}, {loop.maxX, 0, loop.maxZ}, {loop.minX, 0, loop.maxZ}};
}

// A play scene and the creature grown to the case's level (its size).
struct SizeCase {
  const char* name;
  std::vector<std::string> args;
  int level;
  friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }
};
using WalkCase = SizeCase;
using LabelCase = SizeCase;

// Starts the case's scene past its intro with the city still, and grows the creature.
GameObject* GrownCreature(TestApp& app, const SizeCase& c) {
  test::StartPlayScene(app, c.args);
  app.seconds(7);
  StillCity();
  GameObject* player = GameManager::Instance->CurrentPlayer.get();
  if (!player) return nullptr;
  auto* xp = player->GetComponent<xpAnimal>();
  for (int l = xp->level; l < c.level; ++l) xp->LevelUp();
  return player;
}

class CameraWalk : public ::testing::TestWithParam<WalkCase> {};

// Round the tallest block twice, the second time turning the camera all the while: the camera
// is never inside a building or the creature, nothing drawn opaque stands between it and the
// creature's upper body, and the creature never turns see-through.
TEST_P(CameraWalk, TheCreatureStaysInViewRoundTheTallestBlock) {
  const WalkCase& c = GetParam();
  TestApp app;
  GameObject* player = GrownCreature(app, c);
  ASSERT_NE(player, nullptr);
  const std::vector<Vector3> loop = LoopRoundTallestBlock();
  player->transform().SetPosition(loop[0]);
  app.seconds(5);  // the camera catches up, the growth settles

  auto* pc = player->GetComponent<PlayerController>();
  CityBoxes city;
  city.Collect(&player->transform());
  InputInjector input;
  ViewFaults faults;
  std::vector<Vector3> points;
  int corners = 0;
  float turned = 0;  // degrees the camera swung round on the second lap
  for (int lap = 0; lap < 2; ++lap)
    for (size_t leg = 1; leg <= loop.size(); ++leg) {
      const Vector3 goal = loop[leg % loop.size()];
      for (int f = 0; f < 60 * 40; ++f) {
        Vector3 to = goal - player->transform().position();
        to.y = 0;
        if (to.magnitude() < 2) {
          ++corners;
          break;
        }
        Vector2 stick = AutoplayBot::StickFor(to.normalized(), pc->cam->eulerAngles().y);
        input.SetAxis("Horizontal", stick.x);
        input.SetAxis("Vertical", stick.y);
        input.SetAxis("Mouse X", lap == 1 ? 0.6f : 0.0f);
        const float yaw = pc->cam->eulerAngles().y;
        app.frames(1);
        if (lap == 1) turned += std::fabs(Mathf::DeltaAngle(yaw, pc->cam->eulerAngles().y));
        if (f % 2 == 0) CheckView(city, player, faults, points);
      }
    }
  // Once round, and on round with the camera turning until the level's time runs out.
  EXPECT_GE(corners, 6);
  EXPECT_GT(turned, 360.0f);
  EXPECT_TRUE(faults.clean()) << faults;
}

INSTANTIATE_TEST_SUITE_P(
    Cities, CameraWalk,
    ::testing::Values(WalkCase{"FirstCareer", {"--scene", "play", "--level", "1", "--career", "0"}, 1},
                      WalkCase{"SecondCareer", {"--scene", "play", "--level", "1", "--career", "1"}, 1},
                      WalkCase{"Arena", {"--scene", "play", "--mode", "arena"}, 1},
                      WalkCase{"ArenaGrown", {"--scene", "play", "--mode", "arena"}, 20}),
    [](const ::testing::TestParamInfo<WalkCase>& i) { return std::string(i.param.name); });

struct StartCase {
  const char* name;
  std::vector<std::string> args;
  bool arena;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class CameraStart : public ::testing::TestWithParam<StartCase> {};

// Every place a run can start, from its first frame through the intro and the blend to the
// free-look rig: the camera is outside the creature and the buildings and sees the creature.
TEST_P(CameraStart, EveryStartSeesTheCreatureFromOutside) {
  const StartCase& c = GetParam();
  size_t starts = 1;  // known once the scene is built
  for (size_t s = 0; s < starts; ++s) {
    SCOPED_TRACE("start " + std::to_string(s));
    TestApp app;
    InstallIoSystems(app);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--consent", "yes"});
    ParseResult r = ParseCommandLine(args);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(SetUpGame(app, r.options, ""), 0);
    SceneManager::LoadSceneNow(SceneIndex::Play);
    GameManager* gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    if (!c.arena) {
      starts = gm->_playerSapwns.size();
      ASSERT_GT(starts, 1u);
      gm->_playerSapwns = {gm->_playerSapwns[s]};
    }
    app.frames(1);
    GameObject* player = gm->CurrentPlayer.get();
    ASSERT_NE(player, nullptr);
    CityBoxes city;
    city.Collect(&player->transform());
    ViewFaults faults;
    std::vector<Vector3> points;
    for (int f = 0; f < 60 * 8; ++f) {
      CheckView(city, player, faults, points);
      app.frames(1);
    }
    EXPECT_TRUE(faults.clean()) << faults;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, CameraStart,
    ::testing::Values(StartCase{"FirstCareer", {"--scene", "play", "--level", "1", "--career", "0"}, false},
                      StartCase{"SecondCareer", {"--scene", "play", "--level", "1", "--career", "1"}, false},
                      StartCase{"ArenaFirstFaction", {"--scene", "play", "--mode", "arena", "--faction", "0"}, true},
                      StartCase{"ArenaTallestCreature",
                                {"--scene", "play", "--mode", "arena", "--faction", "1", "--creature", "4"}, true}),
    [](const ::testing::TestParamInfo<StartCase>& i) { return std::string(i.param.name); });

// The creature's drawn top on screen (the highest of its model's corners) and the span of
// its middle across the screen.
struct ScreenTop {
  float top = -1e9f, left = 1e9f, right = -1e9f;
};
ScreenTop CreatureOnScreen(GameObject* creature) {
  const CreatureShape shape(creature);
  const Matrix4x4& m = shape.model->localToWorldMatrix();
  ScreenTop out;
  for (int i = 0; i < 8; ++i) {
    Vector3 s = Camera::main()->WorldToScreenPoint(
        m.MultiplyPoint3x4({i & 1 ? shape.hi.x : shape.lo.x, i & 2 ? shape.hi.y : shape.lo.y, i & 4 ? shape.hi.z : shape.lo.z}));
    out.top = std::max(out.top, s.y);
    out.left = std::min(out.left, s.x);
    out.right = std::max(out.right, s.x);
  }
  return out;
}

class CreatureLabel : public ::testing::TestWithParam<LabelCase> {};

// Standing and walking, at the smallest size and the largest, the name, the level bar and the
// "TOO STRONG" cue are drawn wholly above the creature's head and over it, not beside it.
TEST_P(CreatureLabel, TheNameAndLevelBarSitAboveTheHead) {
  const LabelCase& c = GetParam();
  TestApp app;
  GameObject* player = GrownCreature(app, c);
  ASSERT_NE(player, nullptr);
  auto* xp = player->GetComponent<xpAnimal>();
  app.seconds(5);  // grown, and the view widened
  ASSERT_EQ(xp->level, c.level);
  auto* pc = player->GetComponent<PlayerController>();
  InputInjector input;
  int checked = 0;
  for (int f = 0; f < 120; ++f) {
    if (f == 30) {  // then walk across the view, the camera following
      Vector2 stick = AutoplayBot::StickFor({1, 0, 0.3f}, pc->cam->eulerAngles().y);
      input.SetAxis("Horizontal", stick.x);
      input.SetAxis("Vertical", stick.y);
    }
    app.frames(1);
    if (f % 10 != 0) continue;
    ASSERT_TRUE(xp->_canvas->activeInHierarchy());
    const ScreenTop head = CreatureOnScreen(player);
    for (RectTransform* rt : {xp->_nameText->GetComponent<RectTransform>(), xp->_fillBar->GetComponent<RectTransform>(),
                              xp->_tooStrongText->GetComponent<RectTransform>()}) {
      Vector2 lo, hi;
      ASSERT_TRUE(rt->GetScreenBounds(lo, hi));
      EXPECT_GE(lo.y, head.top) << rt->gameObject()->name() << " reaches down onto the head (frame " << f << ")";
      const float middle = (lo.x + hi.x) * 0.5f;
      EXPECT_GT(middle, head.left) << rt->gameObject()->name();
      EXPECT_LT(middle, head.right) << rt->gameObject()->name();
    }
    ++checked;
  }
  EXPECT_EQ(checked, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CreatureLabel,
    ::testing::Values(LabelCase{"LevelOneInACareerLevel", {"--scene", "play", "--level", "1"}, 1},
                      LabelCase{"LevelOneTallestCreatureInTheArena", {"--scene", "play", "--mode", "arena", "--faction", "1", "--creature", "4"}, 1},
                      LabelCase{"LevelSixtyTallestCreatureInTheArena", {"--scene", "play", "--mode", "arena", "--faction", "1", "--creature", "4"}, 60}),
    [](const ::testing::TestParamInfo<LabelCase>& i) { return std::string(i.param.name); });

// After a level-up the free-look lens widens over a second of game time, by the same curve
// whether frames come every 1/60 s or every 1/30 s.
TEST(CameraLens, TheWideningAfterALevelUpFollowsGameTimeNotFrames) {
  std::vector<std::vector<float>> curves;
  for (double frame : {1.0 / 60.0, 1.0 / 30.0}) {
    TestApp app;
    test::StartPlayScene(app, {"--scene", "play", "--mode", "arena"});
    app.seconds(6);
    StillCity();
    GameObject* player = GameManager::Instance->CurrentPlayer.get();
    auto* lens = GameManager::Instance->freeLookvcam->GetComponent<FreeLookCamera>();
    ASSERT_FLOAT_EQ(lens->lens.fieldOfView, 35.0f);
    auto* xp = player->GetComponent<xpAnimal>();
    for (int i = 0; i < 3; ++i) xp->LevelUp();  // level 4: the lens settles at 45
    std::vector<float>& curve = curves.emplace_back();
    double t = 0;
    for (double at : {1.1, 1.2, 1.3, 1.5, 1.7, 1.9, 3.0}) {
      for (; t < at - 1e-9; t += frame) app.Frame(frame);
      curve.push_back(lens->lens.fieldOfView);
    }
    EXPECT_FLOAT_EQ(curve.back(), 45.0f);
  }
  for (size_t i = 0; i < curves[0].size(); ++i)
    EXPECT_NEAR(curves[0][i], curves[1][i], 0.5f) << "sample " << i;
  // Under way at the middle samples, not jumped to the end.
  EXPECT_GT(curves[0][2], 36.0f);
  EXPECT_LT(curves[0][2], 44.0f);
}

}  // namespace
}  // namespace gs
