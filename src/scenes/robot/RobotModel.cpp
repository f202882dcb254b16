/*
 * Assembles the robots and their guns from primitive shapes held in tables. BuildToonRobot creates
 * all six variants of each part under one root, with names made of the part and a letter, and
 * WearVariants then shows one variant of each by those names. A part's pieces are drawn in roles,
 * and Slots maps each role to a place in the part's material list, so a part is recoloured through
 * its PartRenderer and not piece by piece. Arms and legs hang from joint objects and their left
 * sides are mirrored from the right. The guns take their materials directly and carry the muzzle
 * objects that weapon code looks up.
 */
#include "scenes/robot/RobotModel.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "showcase/PartRenderer.h"
#include "showcase/RobotTables.h"

namespace gs {

namespace {

using P = PrimitiveType;
// What a piece wears: the part colour, the base colour, dark metal, or the glow.
enum Role { Part, Base, Dark, Glow };
// Which joint a piece hangs from.
enum Joint { None, Arm, Leg };

// One primitive of a part. Position and rotation are relative to the object it is added to: the
// robot's root for heads, faces, bodies and wings, the joint for arms and legs. The rotation is
// zero when a table row leaves it out.
struct Piece {
  P shape;
  Role role;
  Vector3 pos;
  Vector3 scale;
  Vector3 euler{};
};
using Pieces = std::vector<Piece>;

// Right-hand joint positions measured from the robot's root at its feet; the left joints use the
// negated x. The torso, arm and leg tables are drawn to meet these points, so moving a joint means
// revisiting them.
constexpr float kShoulderX = 0.5f, kShoulderY = 1.6f;
constexpr float kHipX = 0.22f, kHipY = 0.95f;

// Heads, neck at 1.72.
const std::array<Pieces, 6>& Heads() {
  // Indexed by variant, 0 to 5, in the order of kVariantLetters. The same index picks the face,
  // body, arms, legs and material rows in BuildToonRobot. The table is built on the first call and
  // shared after that.
  static const std::array<Pieces, 6> h = {{
      {{P::Sphere, Part, {0, 1.95f, 0}, {0.42f, 0.38f, 0.46f}},
       {P::Cone, Base, {0, 2.2f, -0.05f}, {0.12f, 0.28f, 0.12f}, {-20, 0, 0}},
       {P::Box, Glow, {0, 1.97f, 0.22f}, {0.3f, 0.05f, 0.03f}},
       {P::Cylinder, Dark, {0, 1.76f, 0}, {0.14f, 0.1f, 0.14f}}},
      {{P::Box, Part, {0, 1.97f, 0}, {0.5f, 0.42f, 0.45f}},
       {P::Box, Base, {0.28f, 1.97f, 0}, {0.06f, 0.22f, 0.22f}},
       {P::Box, Base, {-0.28f, 1.97f, 0}, {0.06f, 0.22f, 0.22f}},
       {P::Cylinder, Dark, {0, 2.28f, 0}, {0.03f, 0.2f, 0.03f}},
       {P::Sphere, Glow, {0, 2.4f, 0}, {0.08f, 0.08f, 0.08f}},
       {P::Sphere, Glow, {0.11f, 2.0f, 0.22f}, {0.09f, 0.09f, 0.04f}},
       {P::Sphere, Glow, {-0.11f, 2.0f, 0.22f}, {0.09f, 0.09f, 0.04f}}},
      {{P::Box, Part, {0, 1.94f, 0}, {0.62f, 0.36f, 0.5f}},
       {P::Box, Base, {0, 2.08f, 0.22f}, {0.66f, 0.09f, 0.1f}},
       {P::Box, Dark, {0, 1.8f, 0.02f}, {0.5f, 0.12f, 0.45f}},
       {P::Box, Glow, {0, 1.97f, 0.255f}, {0.45f, 0.06f, 0.02f}}},
      {{P::Cylinder, Part, {0, 1.98f, 0}, {0.32f, 0.4f, 0.32f}},
       {P::Sphere, Base, {0, 2.18f, 0}, {0.32f, 0.22f, 0.32f}},
       {P::Sphere, Glow, {0, 2.0f, 0.15f}, {0.13f, 0.13f, 0.06f}},
       {P::Cylinder, Dark, {0, 1.76f, 0}, {0.1f, 0.1f, 0.1f}}},
      {{P::Sphere, Part, {0, 1.98f, 0}, {0.5f, 0.48f, 0.5f}},
       {P::Cylinder, Base, {0.26f, 1.98f, 0}, {0.24f, 0.04f, 0.24f}, {0, 0, 90}},
       {P::Cylinder, Base, {-0.26f, 1.98f, 0}, {0.24f, 0.04f, 0.24f}, {0, 0, 90}},
       {P::Box, Glow, {0, 1.98f, 0.23f}, {0.26f, 0.14f, 0.03f}},
       {P::Cylinder, Dark, {0, 1.76f, 0}, {0.16f, 0.08f, 0.16f}}},
      {{P::Box, Part, {0, 1.94f, 0}, {0.44f, 0.38f, 0.42f}},
       {P::Sphere, Base, {0, 2.16f, 0}, {0.52f, 0.3f, 0.52f}},
       {P::Cylinder, Base, {0, 2.13f, 0.03f}, {0.62f, 0.03f, 0.62f}},
       {P::Box, Glow, {0, 2.22f, 0.26f}, {0.12f, 0.07f, 0.04f}},
       {P::Box, Dark, {0, 1.8f, 0.2f}, {0.3f, 0.06f, 0.04f}}},
  }};
  return h;
}

// Face plates, one per head, on its front.
const std::array<Pieces, 6>& Faces() {
  // A plate starts where its head's front ends. The second head is 0.45 deep, so its front is at
  // 0.225, and its plate, 0.03 thick and centred at 0.24, begins there. Changing a head's depth
  // means moving its plate.
  static const std::array<Pieces, 6> f = {{
      {{P::Box, Part, {0, 1.9f, 0.235f}, {0.3f, 0.16f, 0.03f}}, {P::Box, Glow, {0, 1.97f, 0.25f}, {0.22f, 0.03f, 0.02f}}},
      {{P::Box, Part, {0, 1.9f, 0.24f}, {0.4f, 0.3f, 0.03f}},
       {P::Sphere, Glow, {0.11f, 2.0f, 0.255f}, {0.07f, 0.07f, 0.02f}},
       {P::Sphere, Glow, {-0.11f, 2.0f, 0.255f}, {0.07f, 0.07f, 0.02f}},
       {P::Box, Dark, {0, 1.84f, 0.257f}, {0.2f, 0.03f, 0.01f}}},
      {{P::Box, Part, {0, 1.9f, 0.265f}, {0.56f, 0.2f, 0.03f}}, {P::Box, Glow, {0, 1.97f, 0.28f}, {0.45f, 0.05f, 0.02f}},
       {P::Box, Dark, {0, 1.86f, 0.282f}, {0.36f, 0.03f, 0.01f}}},
      {{P::Cylinder, Part, {0, 2.0f, 0.16f}, {0.2f, 0.03f, 0.2f}, {90, 0, 0}},
       {P::Sphere, Glow, {0, 2.0f, 0.18f}, {0.1f, 0.1f, 0.03f}}},
      {{P::Box, Part, {0, 1.98f, 0.245f}, {0.34f, 0.22f, 0.03f}},
       {P::Box, Glow, {0.07f, 2.01f, 0.262f}, {0.06f, 0.06f, 0.01f}},
       {P::Box, Glow, {-0.07f, 2.01f, 0.262f}, {0.06f, 0.06f, 0.01f}},
       {P::Box, Dark, {0, 1.93f, 0.262f}, {0.14f, 0.02f, 0.01f}}},
      {{P::Box, Part, {0, 1.92f, 0.225f}, {0.38f, 0.24f, 0.03f}},
       {P::Box, Dark, {0, 1.92f, 0.242f}, {0.3f, 0.04f, 0.01f}},
       {P::Box, Glow, {0, 2.0f, 0.242f}, {0.3f, 0.04f, 0.01f}}},
  }};
  return f;
}

// Torsos, hips at 0.95, shoulders at 1.6.
const std::array<Pieces, 6>& Bodies() {
  // Heights are from the ground. The second torso box, 0.6 high and centred at 1.32, runs from
  // 1.02 to 1.62 and so covers the shoulder line, while the pelvis piece closes the gap down to
  // the hips.
  static const std::array<Pieces, 6> b = {{
      {{P::Box, Part, {0, 1.38f, 0}, {0.52f, 0.5f, 0.3f}},
       {P::Cylinder, Dark, {0, 1.02f, 0}, {0.3f, 0.2f, 0.24f}},
       {P::Box, Base, {0, 1.45f, 0.16f}, {0.4f, 0.22f, 0.05f}, {0, 0, 0}},
       {P::Box, Base, {0, 1.62f, 0}, {0.9f, 0.08f, 0.22f}}},
      {{P::Box, Part, {0, 1.32f, 0}, {0.62f, 0.6f, 0.4f}},
       {P::Box, Base, {0, 1.02f, 0}, {0.66f, 0.1f, 0.44f}},
       {P::Sphere, Glow, {0, 1.45f, 0.2f}, {0.14f, 0.14f, 0.06f}},
       {P::Box, Dark, {0, 1.6f, 0}, {0.96f, 0.1f, 0.26f}}},
      {{P::Box, Part, {0, 1.32f, 0}, {0.82f, 0.66f, 0.52f}},
       {P::Box, Base, {0.42f, 1.66f, 0}, {0.34f, 0.14f, 0.5f}},
       {P::Box, Base, {-0.42f, 1.66f, 0}, {0.34f, 0.14f, 0.5f}},
       {P::Box, Dark, {0, 1.13f, 0.265f}, {0.6f, 0.24f, 0.04f}},
       {P::Box, Glow, {0, 1.45f, 0.265f}, {0.2f, 0.2f, 0.03f}}},
      {{P::Capsule, Part, {0, 1.32f, 0}, {0.42f, 0.3f, 0.32f}},
       {P::Cylinder, Base, {0, 1.32f, 0}, {0.46f, 0.06f, 0.36f}},
       {P::Cylinder, Dark, {0, 1.6f, 0}, {0.9f, 0.05f, 0.05f}, {0, 0, 90}},
       {P::Box, Glow, {0, 1.45f, 0.165f}, {0.05f, 0.2f, 0.02f}}},
      {{P::Cylinder, Part, {0, 1.3f, 0}, {0.6f, 0.7f, 0.5f}},
       {P::Cylinder, Base, {0, 1.66f, 0}, {0.66f, 0.06f, 0.56f}},
       {P::Box, Glow, {0, 1.35f, 0.25f}, {0.26f, 0.16f, 0.03f}},
       {P::Cylinder, Dark, {0, 1.0f, 0}, {0.5f, 0.08f, 0.42f}},
       {P::Box, Dark, {0, 1.6f, 0}, {0.96f, 0.08f, 0.2f}}},
      {{P::Box, Part, {0, 1.33f, 0}, {0.66f, 0.56f, 0.46f}},
       {P::Box, Base, {0.16f, 1.22f, 0.235f}, {0.1f, 0.3f, 0.02f}, {0, 0, 35}},
       {P::Box, Base, {-0.12f, 1.22f, 0.235f}, {0.1f, 0.3f, 0.02f}, {0, 0, 35}},
       {P::Box, Dark, {0, 1.36f, -0.33f}, {0.5f, 0.5f, 0.22f}},
       {P::Cylinder, Glow, {0.17f, 1.66f, -0.36f}, {0.08f, 0.12f, 0.08f}},
       {P::Box, Dark, {0, 1.6f, 0}, {0.96f, 0.08f, 0.22f}}},
  }};
  return b;
}

// One arm (the right one) below its shoulder joint; the left is its mirror.
const std::array<Pieces, 6>& Arms() {
  // Positions are below and outward from the shoulder, so positive x points away from the body.
  // Being relative to the joint lets a turn of the joint swing the whole arm.
  static const std::array<Pieces, 6> a = {{
      {{P::Cylinder, Dark, {0.05f, -0.22f, 0}, {0.1f, 0.26f, 0.1f}},
       {P::Box, Part, {0.05f, -0.6f, 0}, {0.12f, 0.36f, 0.13f}},
       {P::Box, Base, {0.12f, -0.68f, 0.04f}, {0.02f, 0.42f, 0.12f}}},
      {{P::Sphere, Base, {0.04f, 0, 0}, {0.22f, 0.22f, 0.22f}},
       {P::Cylinder, Part, {0.05f, -0.27f, 0}, {0.14f, 0.22f, 0.14f}},
       {P::Cylinder, Part, {0.05f, -0.56f, 0}, {0.13f, 0.2f, 0.13f}},
       {P::Box, Dark, {0.05f, -0.76f, 0}, {0.16f, 0.14f, 0.16f}}},
      {{P::Box, Base, {0.1f, 0, 0}, {0.34f, 0.3f, 0.34f}},
       {P::Cylinder, Dark, {0.1f, -0.26f, 0}, {0.2f, 0.18f, 0.2f}},
       {P::Box, Part, {0.1f, -0.62f, 0}, {0.3f, 0.44f, 0.3f}},
       {P::Box, Glow, {0.1f, -0.62f, 0.155f}, {0.18f, 0.05f, 0.02f}}},
      {{P::Sphere, Dark, {0.03f, 0, 0}, {0.12f, 0.12f, 0.12f}},
       {P::Cylinder, Part, {0.03f, -0.28f, 0}, {0.07f, 0.26f, 0.07f}},
       {P::Cylinder, Part, {0.03f, -0.62f, 0}, {0.07f, 0.24f, 0.07f}},
       {P::Sphere, Base, {0.03f, -0.82f, 0}, {0.11f, 0.11f, 0.11f}}},
      {{P::Capsule, Part, {0.05f, -0.2f, 0}, {0.17f, 0.2f, 0.17f}},
       {P::Capsule, Base, {0.05f, -0.58f, 0}, {0.16f, 0.2f, 0.16f}},
       {P::Cone, Dark, {0.1f, -0.82f, 0}, {0.06f, 0.14f, 0.06f}, {180, 0, 0}},
       {P::Cone, Dark, {0.0f, -0.82f, 0}, {0.06f, 0.14f, 0.06f}, {180, 0, 0}}},
      {{P::Box, Part, {0.06f, -0.22f, 0}, {0.17f, 0.44f, 0.17f}},
       {P::Cylinder, Dark, {0.06f, -0.56f, 0}, {0.08f, 0.18f, 0.08f}},
       {P::Box, Base, {0.06f, -0.8f, 0.05f}, {0.2f, 0.16f, 0.06f}},
       {P::Box, Base, {0.06f, -0.8f, -0.05f}, {0.2f, 0.16f, 0.06f}},
       {P::Sphere, Glow, {0.06f, -0.1f, 0.09f}, {0.06f, 0.06f, 0.04f}}},
  }};
  return a;
}

// One leg below its hip joint, reaching the ground at -0.95.
const std::array<Pieces, 6>& Legs() {
  // The lowest piece has to end at -0.95, because the joint is 0.95 above the ground. The first
  // foot, 0.08 high and centred at -0.91, ends there; a lower piece would sink into the floor.
  static const std::array<Pieces, 6> l = {{
      {{P::Box, Part, {0, -0.25f, 0.03f}, {0.14f, 0.45f, 0.16f}, {-12, 0, 0}},
       {P::Cylinder, Dark, {0, -0.66f, -0.02f}, {0.08f, 0.24f, 0.08f}},
       {P::Box, Base, {0, -0.91f, 0.07f}, {0.14f, 0.08f, 0.3f}}},
      {{P::Cylinder, Part, {0, -0.24f, 0}, {0.18f, 0.22f, 0.18f}},
       {P::Sphere, Dark, {0, -0.5f, 0}, {0.17f, 0.17f, 0.17f}},
       {P::Cylinder, Base, {0, -0.7f, 0}, {0.18f, 0.2f, 0.18f}},
       {P::Box, Dark, {0, -0.9f, 0.05f}, {0.22f, 0.1f, 0.32f}}},
      {{P::Box, Part, {0, -0.24f, 0}, {0.3f, 0.44f, 0.32f}},
       {P::Box, Base, {0, -0.66f, 0}, {0.34f, 0.4f, 0.36f}},
       {P::Box, Dark, {0, -0.89f, 0.05f}, {0.38f, 0.12f, 0.5f}}},
      {{P::Cylinder, Part, {0, -0.42f, 0}, {0.08f, 0.42f, 0.08f}},
       {P::Sphere, Dark, {0, -0.45f, 0}, {0.12f, 0.12f, 0.12f}},
       {P::Sphere, Base, {0, -0.88f, 0.02f}, {0.16f, 0.14f, 0.2f}}},
      {{P::Capsule, Part, {0, -0.36f, 0}, {0.2f, 0.36f, 0.2f}},
       {P::Cylinder, Base, {0, -0.8f, 0}, {0.3f, 0.08f, 0.3f}, {0, 0, 90}},
       {P::Cylinder, Dark, {0, -0.8f, 0}, {0.12f, 0.1f, 0.12f}, {0, 0, 90}},
       {P::Box, Glow, {0, -0.55f, 0.1f}, {0.06f, 0.1f, 0.02f}}},
      {{P::Box, Part, {0, -0.22f, 0}, {0.22f, 0.44f, 0.24f}},
       {P::Cylinder, Dark, {0, -0.58f, 0}, {0.1f, 0.16f, 0.1f}},
       {P::Box, Base, {0, -0.84f, 0.06f}, {0.3f, 0.22f, 0.42f}},
       {P::Box, Glow, {0, -0.78f, 0.275f}, {0.24f, 0.04f, 0.02f}}},
  }};
  return l;
}

// Every head sits on a neck down into the top of any body, and every body on a pelvis down
// into the top of any legs, so any mix of variants is one robot.
const Piece kNeck{P::Cylinder, Dark, {0, 1.68f, 0}, {0.16f, 0.075f, 0.16f}};
// Runs from y = 0.90 to 1.06, across the hip joints at 0.95, and so overlaps both the leg tops and
// the torso.
const Piece kPelvis{P::Box, Dark, {0, 0.98f, 0}, {0.42f, 0.16f, 0.26f}};

// Back depth of each body, where its wings attach.
constexpr std::array<float, 6> kBack = {0.15f, 0.2f, 0.26f, 0.16f, 0.25f, 0.44f};

// Flat wings in two pairs, placed behind the given body. The sixth body wears a pack centred at
// -0.33 and 0.22 deep, so its back is at -0.44 and the large wings go to -0.49, where a slim body
// has them at about -0.2.
Pieces WingsA(int body) {
  const float z = -kBack[static_cast<size_t>(body)];
  return {{P::Box, Part, {0.55f, 1.55f, z - 0.05f}, {0.9f, 0.05f, 0.3f}, {0, 15, 20}},
          {P::Box, Part, {-0.55f, 1.55f, z - 0.05f}, {0.9f, 0.05f, 0.3f}, {0, -15, -20}},
          {P::Box, Base, {0.75f, 1.5f, z - 0.12f}, {0.6f, 0.04f, 0.22f}, {0, 25, 35}},
          {P::Box, Base, {-0.75f, 1.5f, z - 0.12f}, {0.6f, 0.04f, 0.22f}, {0, -25, -35}},
          {P::Cylinder, Dark, {0, 1.5f, z - 0.03f}, {0.14f, 0.05f, 0.14f}, {90, 0, 0}}};
}

Pieces WingsB(int body) {
  // The extra 0.12 makes room for the tanks, whose radius is 0.08, and leaves 0.04 between them
  // and the back.
  const float z = -kBack[static_cast<size_t>(body)] - 0.12f;
  return {{P::Cylinder, Part, {0.18f, 1.4f, z}, {0.16f, 0.25f, 0.16f}},
          {P::Cylinder, Part, {-0.18f, 1.4f, z}, {0.16f, 0.25f, 0.16f}},
          {P::Cone, Dark, {0.18f, 1.1f, z}, {0.14f, 0.12f, 0.14f}, {180, 0, 0}},
          {P::Cone, Dark, {-0.18f, 1.1f, z}, {0.14f, 0.12f, 0.14f}, {180, 0, 0}},
          {P::Cone, Glow, {0.18f, 0.92f, z}, {0.1f, 0.24f, 0.1f}, {180, 0, 0}},
          {P::Cone, Glow, {-0.18f, 0.92f, z}, {0.1f, 0.24f, 0.1f}, {180, 0, 0}},
          {P::Box, Base, {0.42f, 1.5f, z}, {0.32f, 0.3f, 0.04f}, {0, 0, -30}},
          {P::Box, Base, {-0.42f, 1.5f, z}, {0.32f, 0.3f, 0.04f}, {0, 0, 30}}};
}

// The slot each role takes in a variant: the part and base colours where its table row
// says, dark and glow in the slots left over.
std::array<int, 4> Slots(const std::array<int, 3>& row) {
  // Starts with the part colour in the slot named by the row's first entry and the base colour in
  // that of its third; the middle entry is not used for this. The result is indexed by Role, so
  // its order must follow that enum.
  std::array<int, 4> s{row[0], row[2], -1, -1};
  int next = 0;
  // Dark and then glow take the lowest slots that are still free. For a row with first entry 1 and
  // third entry 2, dark gets 0, then 1 and 2 are skipped and glow gets 3, for a result of {1, 2,
  // 0, 3}.
  for (int r = Dark; r <= Glow; ++r) {
    while (next == row[0] || next == row[2]) ++next;
    s[static_cast<size_t>(r)] = next++;
  }
  return s;
}

// Creates one child object per piece and binds its mesh to a slot of the part's renderer. The
// slots passed in must come from the same table row as the renderer's materials, or the pieces
// take the wrong colours.
void AddPieces(Transform& parent, PartRenderer& renderer, const Pieces& pieces, const std::array<int, 4>& slots,
               bool mirror = false) {
  for (const Piece& p : pieces) {
    GameObject* g = GameObject::Create("Piece", &parent);
    Vector3 pos = p.pos;
    Vector3 e = p.euler;
    if (mirror) {
      // Mirroring across the x = 0 plane flips the x position and the turns about y and z, while a
      // turn about x looks the same from both sides. A rotation of {0, 15, 20} becomes {0, -15,
      // -20}, as the hand-written wing pairs also show.
      pos.x = -pos.x;
      e.y = -e.y;
      e.z = -e.z;
    }
    g->transform().SetLocalPosition(pos);
    g->transform().SetLocalRotation(Quaternion::Euler(e));
    // The tables give cylinders and capsules half their length (as shapes two units tall
    // would be given); the unit meshes are one unit tall.
    Vector3 scale = p.scale;
    // A table height of 0.22 for a cylinder thus gives a piece 0.44 tall. Boxes, spheres and cones
    // are taken as written.
    if (p.shape == P::Cylinder || p.shape == P::Capsule) scale.y *= 2;
    g->transform().SetLocalScale(scale);
    // The mesh gets no material of its own here; it is tied to the slot of its role, and the
    // material comes from the list NewPart filled.
    renderer.Bind(g->AddComponent<MeshRenderer>(Mesh::Primitive(p.shape), nullptr), slots[static_cast<size_t>(p.role)]);
  }
}

// Creates the named object of one part variant and fills its material list, before any pieces
// exist to be bound to it. The caller adds the pieces with the same table row.
PartRenderer* NewPart(const std::string& name, Transform& root, const std::array<int, 3>& row,
                      const RobotPalette& palette, int variant, const RobotModelOptions& o) {
  GameObject* g = GameObject::Create(name, &root);
  auto* r = g->AddComponent<PartRenderer>();
  const std::array<int, 4> s = Slots(row);
  r->materials.resize(kPartSlots);
  // A negative colour option means each variant takes the palette entry of its own number, so
  // variant 2 is yellow; 0 or more paints all variants alike.
  const int colour = o.colour >= 0 ? o.colour : variant;
  // Base first, so a table row with both columns on one slot shows the part colour.
  r->materials[static_cast<size_t>(s[Base])] = palette.colours[static_cast<size_t>(o.baseColour)];
  r->materials[static_cast<size_t>(s[Part])] = palette.colours[static_cast<size_t>(colour)];
  r->materials[static_cast<size_t>(s[Dark])] = palette.dark;
  r->materials[static_cast<size_t>(s[Glow])] = palette.glow;
  return r;
}

// Gives names such as "HEAD_" followed by the variant's letter. WearVariants and the workshop look
// parts up by exactly this form.
std::string Named(const char* part, size_t v) { return std::string(part) + "_" + kVariantLetters[v]; }

// Makes an empty child to turn parts around or to mark a place. From here on the plain name means
// this function and no longer the enum above.
GameObject* Joint(const char* name, Transform& parent, Vector3 at) {
  GameObject* j = GameObject::Create(name, &parent);
  j->transform().SetLocalPosition(at);
  return j;
}

// Adds a piece with a fixed material, outside the slot system, so recolouring a part leaves it
// alone. Unlike AddPieces it does not double cylinder heights: a height of 0.14 here is the full
// length.
void Prim(Transform& parent, P shape, const std::shared_ptr<Material>& m, Vector3 pos, Vector3 scale, Vector3 e = {}) {
  GameObject* g = GameObject::Create("Piece", &parent);
  g->transform().SetLocalPosition(pos);
  g->transform().SetLocalRotation(Quaternion::Euler(e));
  g->transform().SetLocalScale(scale);
  g->AddComponent<MeshRenderer>(Mesh::Primitive(shape), m);
}

// A muzzle point and its flash at `muzzle` along the gun's forward.
void Muzzle(GameObject* gun, const RobotPalette& palette, float muzzle) {
  // The names "Firespot" and "Flash" are what the arena's ArmWeapon searches for, so both objects
  // must stay direct children of the gun under these names.
  GameObject* spot = Joint("Firespot", gun->transform(), {0, 0, muzzle});
  GameObject* flash = Joint("Flash", gun->transform(), {0, 0, muzzle + 0.05f});
  Prim(flash->transform(), P::Sphere, palette.colours[7], {}, {0.16f, 0.16f, 0.22f});
  // A cone stands along y, so a quarter turn about x points it down the barrel.
  Prim(flash->transform(), P::Cone, palette.glow, {0, 0, 0.1f}, {0.1f, 0.2f, 0.1f}, {90, 0, 0});
  (void)spot;
}

}  // namespace

RobotPalette RobotPalette::Make() {
  RobotPalette p;
  const unsigned hex[7] = {0xD62828, 0xF77F00, 0xFCBF49, 0x43AA8B, 0x277DA1, 0x7B2CBF, 0xE9ECEF};
  const char* names[7] = {"robot red", "robot orange", "robot yellow", "robot green", "robot blue", "robot purple",
                          "robot white"};
  // The index is the colour number used everywhere else, by the options, the prisms and the guns,
  // so the order matters. These seven have black as second colour; the neon entry 7 gets a green
  // one.
  for (size_t i = 0; i < 7; ++i) p.colours[i] = Material::Create(Color::Hex(hex[i]), Color::black(), names[i]);
  p.colours[7] = Material::Create(Color::Hex(0x39FF9C), Color::Hex(0x1FD97A), "robot neon");
  p.dark = Material::Create(Color::Hex(0x2B2D42), Color::black(), "robot joints");
  p.glow = Material::Create(Color::Hex(0x9BF6FF), Color::Hex(0x6FE3F0), "robot eyes");
  return p;
}

// Builds a robot with its feet at the root's origin, facing +z. All six variants of each part are
// created active, one over the other, so a caller has to select with WearVariants or switch them
// in some other way.
GameObject* BuildToonRobot(const std::string& rootName, const RobotPalette& palette, const RobotModelOptions& o,
                           Transform* parent) {
  GameObject* robot = GameObject::Create(rootName, parent);
  Transform& root = robot->transform();
  for (size_t v = 0; v < 6; ++v) {
    const int vi = static_cast<int>(v);
    PartRenderer* head = NewPart(Named("HEAD", v), root, kHeadMatIndex[v], palette, vi, o);
    AddPieces(head->transform(), *head, Heads()[v], Slots(kHeadMatIndex[v]));
    // Uses the head's own slots, so the neck is shown, hidden and coloured with that head. The
    // pelvis goes with the body in the same way.
    AddPieces(head->transform(), *head, {kNeck}, Slots(kHeadMatIndex[v]));
    PartRenderer* face = NewPart(Named("FACE", v), root, kFaceMatIndex[v], palette, vi, o);
    AddPieces(face->transform(), *face, Faces()[v], Slots(kFaceMatIndex[v]));
    PartRenderer* body = NewPart(Named("BODY", v), root, kBodyMatIndex[v], palette, vi, o);
    AddPieces(body->transform(), *body, Bodies()[v], Slots(kBodyMatIndex[v]));
    AddPieces(body->transform(), *body, {kPelvis}, Slots(kBodyMatIndex[v]));

    PartRenderer* arms = NewPart(Named("ARMS", v), root, kArmsMatIndex[v], palette, vi, o);
    // The two joints sit under one ARMS object, so hiding that object hides both arms while each
    // can still turn about its own shoulder.
    GameObject* armR = Joint("ArmR", arms->transform(), {kShoulderX, kShoulderY, 0});
    GameObject* armL = Joint("ArmL", arms->transform(), {-kShoulderX, kShoulderY, 0});
    AddPieces(armR->transform(), *arms, Arms()[v], Slots(kArmsMatIndex[v]));
    // Reuses the right arm's pieces mirrored about the left joint. An outward offset of 0.12
    // becomes -0.12, which points outward on that side too.
    AddPieces(armL->transform(), *arms, Arms()[v], Slots(kArmsMatIndex[v]), true);

    PartRenderer* legs = NewPart(Named("LEGS", v), root, kLegsMatIndex[v], palette, vi, o);
    GameObject* legR = Joint("LegR", legs->transform(), {kHipX, kHipY, 0});
    GameObject* legL = Joint("LegL", legs->transform(), {-kHipX, kHipY, 0});
    AddPieces(legR->transform(), *legs, Legs()[v], Slots(kLegsMatIndex[v]));
    AddPieces(legL->transform(), *legs, Legs()[v], Slots(kLegsMatIndex[v]), true);

    // Wings are made for each body variant because their depth depends on that body's back. Robots
    // built without the option have no WINGSA or WINGSB objects at all.
    if (o.wings) {
      // Wings wear the body's material list, so they follow its slot layout.
      PartRenderer* a = NewPart(Named("WINGSA", v), root, kBodyMatIndex[v], palette, vi, o);
      AddPieces(a->transform(), *a, WingsA(vi), Slots(kBodyMatIndex[v]));
      PartRenderer* b = NewPart(Named("WINGSB", v), root, kBodyMatIndex[v], palette, vi, o);
      AddPieces(b->transform(), *b, WingsB(vi), Slots(kBodyMatIndex[v]));
    }
  }
  if (o.weapons) {
    GameObject* a = BuildLaserPistol("WeaponA", palette, &root);
    GameObject* b = BuildLaserRifle("WeaponB", palette, &root);
    if (o.weaponsAtSide) {
      // Close to the right hand: the shoulder at (0.5, 1.6) plus an arm end about 0.05 out and 0.8
      // down comes to (0.55, 0.8).
      a->transform().SetLocalPosition({0.56f, 0.8f, 0.12f});
      b->transform().SetLocalPosition({0.3f, 1.2f, 0.35f});
      b->transform().SetLocalRotation(Quaternion::Euler(0, -20, 0));
    } else {
      a->transform().SetLocalPosition({0.3f, 1.52f, 0.78f});  // aimed in front of the chest
      b->transform().SetLocalPosition({0.3f, 1.5f, 0.55f});
    }
    // Both guns start hidden, so asking for weapons just makes them available; the caller
    // activates the one to be shown.
    a->SetActive(false);
    b->SetActive(false);
  }
  return robot;
}

// Shows one variant of each part by number, 0 to 5, and hides the others. A number outside that
// range, such as -1, matches nothing and hides the part altogether. It can be called again to
// change clothes, since it sets every variant either on or off.
void WearVariants(GameObject* robot, int head, int body, int arms, int legs, bool face) {
  Transform& root = robot->transform();
  for (size_t v = 0; v < 6; ++v) {
    const int vi = static_cast<int>(v);
    // The face plate follows the head's number and shows only if asked for. Wings are switched off
    // in any case, so a caller who wants them must activate them after this call.
    const std::pair<const char*, bool> parts[] = {
        {"HEAD", vi == head}, {"BODY", vi == body}, {"ARMS", vi == arms}, {"LEGS", vi == legs},
        {"FACE", face && vi == head}, {"WINGSA", false}, {"WINGSB", false}};
    // Parts the robot was built without are skipped, so robots with and without wings can both be
    // passed.
    for (const auto& [part, on] : parts)
      if (Transform* t = root.Find(Named(part, v))) t->gameObject()->SetActive(on);
  }
}

// The gun points along +z from its root, which lies inside the body of the gun, so the placements
// in BuildToonRobot position the body and not the muzzle.
GameObject* BuildLaserPistol(const std::string& name, const RobotPalette& palette, Transform* parent) {
  GameObject* gun = GameObject::Create(name, parent);
  Transform& t = gun->transform();
  Prim(t, P::Box, palette.dark, {0, 0, 0.05f}, {0.1f, 0.14f, 0.3f});
  Prim(t, P::Box, palette.dark, {0, -0.12f, -0.04f}, {0.07f, 0.16f, 0.08f}, {-15, 0, 0});
  // The quarter turn lays the barrel along z. At 0.14 long and centred at 0.25 it ends at 0.32,
  // just short of the muzzle point at 0.34.
  Prim(t, P::Cylinder, palette.colours[4], {0, 0.02f, 0.25f}, {0.06f, 0.14f, 0.06f}, {90, 0, 0});
  Prim(t, P::Box, palette.glow, {0, 0.08f, 0.02f}, {0.04f, 0.03f, 0.16f});
  Muzzle(gun, palette, 0.34f);
  return gun;
}

// Made like the pistol, with the same child names, so code that arms one can arm the other. The
// body runs from z = -0.15 to 0.55 and the stock from -0.4 to -0.1, overlapping so that no gap
// shows.
GameObject* BuildLaserRifle(const std::string& name, const RobotPalette& palette, Transform* parent) {
  GameObject* gun = GameObject::Create(name, parent);
  Transform& t = gun->transform();
  Prim(t, P::Box, palette.dark, {0, 0, 0.2f}, {0.14f, 0.18f, 0.7f});
  Prim(t, P::Box, palette.dark, {0, -0.06f, -0.25f}, {0.1f, 0.16f, 0.3f});
  Prim(t, P::Cylinder, palette.colours[0], {0, 0.02f, 0.68f}, {0.08f, 0.25f, 0.08f}, {90, 0, 0});
  Prim(t, P::Box, palette.glow, {0, 0.1f, 0.2f}, {0.05f, 0.04f, 0.5f});
  Prim(t, P::Box, palette.dark, {0, -0.16f, 0.12f}, {0.06f, 0.16f, 0.08f});
  // The muzzle lies 0.95 ahead of the root against 0.34 on the pistol. Lengthening the gun means
  // moving this value too, since the firing point and the flash are both placed from it.
  Muzzle(gun, palette, 0.95f);
  return gun;
}

}  // namespace gs
