/*
 * Compares the target count and weapon with the values last shown, which start at -1 so the first
 * update writes both texts, then places the crosshair.
 */
#include "showcase/ArenaHud.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/StringTable.h"
#include "showcase/TRweapon.h"
#include "showcase/RobotMovement.h"
#include "showcase/enemy.h"

namespace gs {

int ArenaHud::standing() const {
  int n = 0;
  // A target stands while either its flag or its remaining life says so; an empty handle counts as
  // down.
  for (const Handle<enemy>& h : targets)
    if (enemy* e = h.get(); e && (e->alive || e->life > 0)) ++n;
  return n;
}

void ArenaHud::Update() {
  const int n = standing();
  if (n != shownTargets_) {
    shownTargets_ = n;
    if (Text* t = targetsText.get()) t->text = n == 0 ? T("robot.all_targets_down") : T("robot.targets", {std::to_string(n)});
  }
  RobotMovement* r = robot.get();
  const int w = r ? r->weapon : 0;
  if (w != shownWeapon_) {
    shownWeapon_ = w;
    static const char* names[3] = {"robot.no_weapon", "robot.laser_pistol", "robot.laser_rifle"};
    if (Text* t = weaponText.get()) t->text = T(names[w >= 0 && w < 3 ? w : 0]);
  }
  if (RectTransform* c = crosshair.get()) {
    Camera* cam = Camera::main();
    // A depth of -1 means nothing to aim, so one test below hides the crosshair without a robot,
    // camera or gun and for points with no positive depth.
    const Vector3 s = r && cam && w != 0 ? cam->WorldToScreenPoint(TRweapon::AimPoint(*r->gameObject(), 200.0f, aimMask))
                                         : Vector3{0, 0, -1};
    const bool shown = s.z > 0;
    if (c->gameObject()->activeSelf() != shown) c->gameObject()->SetActive(shown);
    if (shown) c->SetScreenPosition({s.x, s.y});
  }
}

}  // namespace gs
