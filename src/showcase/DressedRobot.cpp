/*
 * Swaps the parts through the robot's own change methods, then recolours its variants.
 * RobotMovement::Start must have run, because it fills the part lists read here and would hide and
 * reroll the parts if it came later.
 */
#include "showcase/DressedRobot.h"

#include "engine/object/GameObject.h"
#include "showcase/PartRenderer.h"
#include "showcase/RobotMovement.h"
#include "showcase/RobotOutfit.h"
#include "showcase/RobotTables.h"
#include "showcase/ScenePath.h"

namespace gs {

namespace {
// Null for numbers outside 0 to 7, which the caller takes as "keep the present material".
std::shared_ptr<Material> Colour(const std::array<std::shared_ptr<Material>, 8>& m, int i) {
  return i >= 0 && i < 8 ? m[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void DressedRobot::Start() {
  const RobotOutfit& o = RobotOutfit::current;
  RobotMovement* robot = GetComponent<RobotMovement>();
  if (!o.dressed || !robot) return;
  robot->changehead(o.head);
  robot->changearms(o.arms);
  robot->changebody(o.body);
  robot->changelegs(o.legs);
  // Comes after changehead, which hides the old head's face plate; the check guards the index.
  if (IsVariant(o.head)) ShowIf(robot->Gface[static_cast<size_t>(o.head)], o.face);
  const RobotMovement::Objects* lists[5] = {&robot->Ghead, &robot->Garms, &robot->Gbody, &robot->Glegs,
                                            &robot->Gface};
  const MatTable* tables[5] = {&kHeadMatIndex, &kArmsMatIndex, &kBodyMatIndex, &kLegsMatIndex, &kFaceMatIndex};
  // Lists, tables and outfit colours share one part order. Hidden variants are coloured too.
  for (size_t p = 0; p < 5; ++p)
    for (size_t i = 0; i < 6; ++i) {
      GameObject* g = (*lists[p])[i].get();
      PartRenderer* r = g ? g->GetComponent<PartRenderer>() : nullptr;
      if (!r) continue;
      const auto& row = (*tables[p])[i];
      if (auto m = Colour(material, o.colours[p][i])) r->SetMaterial(row[0], m);
      if (p == RobotOutfit::Face) continue;  // the base colour never reaches the face plate
      if (auto m = Colour(material, o.base)) r->SetMaterial(row[2], m);
    }
}

}  // namespace gs
