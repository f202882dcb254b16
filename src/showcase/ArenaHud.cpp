#include "showcase/ArenaHud.h"

#include <string>

#include "engine/ui/Text.h"
#include "showcase/RobotMovement.h"
#include "showcase/enemy.h"

namespace gs {

int ArenaHud::standing() const {
  int n = 0;
  for (const Handle<enemy>& h : targets)
    if (enemy* e = h.get(); e && (e->alive || e->life > 0)) ++n;
  return n;
}

void ArenaHud::Update() {
  const int n = standing();
  if (n != shownTargets_) {
    shownTargets_ = n;
    if (Text* t = targetsText.get()) t->text = n == 0 ? "ALL TARGETS DOWN!" : "TARGETS " + std::to_string(n);
  }
  RobotMovement* r = robot.get();
  const int w = r ? r->weapon : 0;
  if (w != shownWeapon_) {
    shownWeapon_ = w;
    static const char* names[3] = {"NO WEAPON", "LASER PISTOL", "LASER RIFLE"};
    if (Text* t = weaponText.get()) t->text = names[w >= 0 && w < 3 ? w : 0];
  }
}

}  // namespace gs
