/*
 * Drives the arena match by overwriting the movement axes late in the frame, and presses through
 * the screens that interrupt or end it. LateUpdate tests the screens in a fixed order and steers
 * only when none is showing. Each press waits on Answer, whose timer lives in seenAt_.
 */
#include "bots/ArenaBot.h"

#include <limits>

#include "arena/Manager.h"
#include "arena/xpAnimal.h"
#include "creature/PlayerController.h"
#include "engine/input/InputInjector.h"
#include "engine/loop/Time.h"
#include "bots/AutoplayBot.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"

namespace gs {

namespace {
bool Shown(const Handle<GameObject>& h) { return h && h->activeInHierarchy(); }
}  // namespace

// True once a screen has been up for the answer delay (real time: offers freeze the game).
bool ArenaBot::Answer(bool shown) {
  if (!shown) return false;
  const float now = Time::unscaledTime();
  // A negative seenAt_ means no screen is being timed. A screen first seen at 10.0 is answered in
  // the first frame at 10.5 or later, and the reset then gives the next screen its own delay.
  if (seenAt_ < 0) seenAt_ = now;
  if (now - seenAt_ < answerDelay) return false;
  seenAt_ = -1;
  return true;
}

void ArenaBot::LateUpdate() {
  if (!AutoplayBot::enabled) return;
  Manager* m = Manager::Instance;
  GameManager* gm = GameManager::Instance;
  if (!m || !gm) return;
  GameUiManager* ui = GameUiManager::Instance;
  if (ui && Shown(ui->ExtraLifePanel)) {
    if (Answer(true)) gm->NoThanksReviveBtn();
    return;
  }
  if (Shown(m->_YouDiedBox) || Shown(m->_timeUpBox)) {
    if (Answer(true)) m->PlayerKilledContinue();
    return;
  }
  if (Shown(m->Btn1)) {
    if (Answer(true)) m->ContinueBtn1();
    return;
  }
  // Drops a half-run delay, so a screen that shows up later starts its wait from the beginning.
  seenAt_ = -1;
  if (gm->GameStart && gm->_canmove) Steer(*m);
}

void ArenaBot::Steer(Manager& m) {
  mode_ = 0;
  quarry_ = nullptr;
  if (m.scoreList.empty()) return;
  // Entry 0 is taken as the player's own, which is why the search for rivals starts at 1.
  GameObject* player = m.scoreList.front()._animal.get();
  auto* me = player ? player->GetComponent<xpAnimal>() : nullptr;
  if (!me) return;
  const Vector3 at = player->transform().position();
  // Starting from the squared radii keeps rivals out of range from ever being picked, without a
  // square root. A flee radius of 16 gives 256: a bigger rival 12 away (144) is a threat, one 20
  // away (400) is not.
  float huntBest = huntRadius * huntRadius, fleeBest = fleeRadius * fleeRadius;
  Vector3 huntTo{}, fleeFrom{};
  GameObject* prey = nullptr;
  bool threat = false;
  for (size_t i = 1; i < m.scoreList.size(); ++i) {
    GameObject* g = m.scoreList[i]._animal.get();
    auto* xp = g && g->activeInHierarchy() ? g->GetComponent<xpAnimal>() : nullptr;
    if (!xp || xp->_isdead) continue;
    Vector3 d = g->transform().position() - at;
    d.y = 0;
    const float dd = d.sqrMagnitude();
    // Rivals of equal level match neither branch and are ignored.
    if (xp->level > me->level && dd < fleeBest) {
      fleeBest = dd;
      fleeFrom = d;
      threat = true;
    } else if (xp->level < me->level && dd < huntBest) {
      huntBest = dd;
      huntTo = d;
      prey = g;
    }
  }
  // Returning before the axes are written leaves the level bot's steering for this frame in force.
  if (!threat && !prey) return;
  // Any threat in range outranks prey, however close the prey is.
  mode_ = threat ? -1 : 1;
  quarry_ = threat ? nullptr : prey;
  auto* pc = player->GetComponent<PlayerController>();
  const float yaw = pc && pc->cam ? pc->cam->eulerAngles().y : 0.0f;
  const Vector2 stick = AutoplayBot::StickFor(threat ? -fleeFrom : huntTo, yaw);
  InputInjector input;
  input.SetAxis("Horizontal", stick.x);
  input.SetAxis("Vertical", stick.y);
}

}  // namespace gs
