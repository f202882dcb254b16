/*
 * Grows each fighter through levels as its points pass the driver's threshold table, and settles
 * hits by comparing levels. FixedUpdate refreshes the labels and calls LevelUp, whose Grow
 * coroutine plays the effects and resizes the body. TakeDamage either starts Die or, for a player
 * in a running match, stops play and raises playerDefeated. Rivals also gain points over time in
 * GiveBonus. CurrentLevel is shared by all fighters, so rivals can colour their badges against the
 * player's level.
 */
#include "arena/xpAnimal.h"

#include <string>

#include "arena/Manager.h"
#include "core/FighterRig.h"
#include "core/Keys.h"
#include "core/PlayClock.h"
#include "core/PlayGates.h"
#include "core/SaturatingMath.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "progression/PowerupManager.h"

namespace gs {

int xpAnimal::CurrentLevel = 0;
Event<xpAnimal*> xpAnimal::leveledUp;
Event<> xpAnimal::playerDefeated;

GS_RESET_STATICS(xpAnimal) {
  xpAnimal::CurrentLevel = 0;
  xpAnimal::leveledUp.Clear();
  xpAnimal::playerDefeated.Clear();
}

namespace {
const std::vector<int>& Table() {
  // Stands in while there is no driver, so a reference can be returned at any time.
  static const std::vector<int> empty;
  return PlayGates::driver ? PlayGates::driver->pointslevel : empty;
}
void SetText(const Handle<Text>& t, const std::string& s) {
  if (Text* x = t.get()) x->text = s;
}
}  // namespace

// With 4 entries, levels 1 to 4 can still rise, and level 5 is the end because 5 - 1 >= 4.
bool xpAnimal::AtTableEnd(int lvl) { return lvl - 1 >= static_cast<int>(Table().size()); }

int xpAnimal::Threshold(int lvl) {
  const auto& t = Table();
  // An empty table gives 1 instead of reading a missing last entry.
  if (t.empty()) return 1;
  size_t i = static_cast<size_t>(std::max(0, lvl - 1));
  return i < t.size() ? t[i] : t.back();
}

void xpAnimal::Start() {
  if (IsPlayer) CurrentLevel = level;
  _isdead = false;
  if (GameObject* c = _crown.get()) c->SetActive(false);
  // Rivals keep the name and colour the manager gave them, while any other fighter takes the saved
  // player name.
  if (CompareTag("Enemy"))
    StartCoroutine(GiveBonus());
  else
    _name = Prefs::GetString(Keys::PlayerName, T("menu.you"));
  if (Text* t = _nameText.get()) {
    t->text = _name;
    t->color = _myColor;
  }
  if (CompareTag("Player")) CheckBoosters();
}

void xpAnimal::CheckBoosters() {
  if (PowerupManager::_dmgBoost || PowerupManager::_speedBoost) PowerupManager::BoostsSpent();
  if (PowerupManager::_dmgBoost) {
    points += 10;
    _damage += 3;
  }
  if (PowerupManager::_speedBoost) {
    _speed += 2;
    if (auto* rig = GetComponent<FighterRig>()) rig->IncreaseAnimSpeed();
  }
}

const Color xpAnimal::kStrongerBadge = Color::Hex(0xFF3B30);

void xpAnimal::ShrugOff() {
  if (_isdead) return;
  tooStrongUntil_ = Time::time() + kTooStrongSeconds;
  if (Text* t = _tooStrongText.get()) t->gameObject()->SetActive(true);
}

bool xpAnimal::showingTooStrong() const { return tooStrongUntil_ > 0 && Time::time() < tooStrongUntil_; }

void xpAnimal::ShowBadge() {
  if (Text* badge = _levelText.get())
    if (CompareTag("Enemy")) badge->color = level >= CurrentLevel ? kStrongerBadge : Color::white();
  if (tooStrongUntil_ > 0 && Time::time() >= tooStrongUntil_) {
    tooStrongUntil_ = 0;
    if (Text* t = _tooStrongText.get()) t->gameObject()->SetActive(false);
  }
}

void xpAnimal::ShowLabels() {
  ShowBadge();
  SetText(_pointsText, std::to_string(points));
  SetText(_levelText, std::to_string(level));
  SetText(_nameText, _name);
  SetText(_pointsNeededText, std::to_string(Threshold(level)));
  // The lower limit of 1 keeps a zero threshold from causing a division by zero.
  if (Image* bar = _fillBar.get())
    bar->setFillAmount(static_cast<float>(currentPoints) / static_cast<float>(std::max(1, Threshold(level))));
}

void xpAnimal::FixedUpdate() {
  GameObject* canvas = _canvas.get();
  // Outside a running match nothing is recomputed and the floating label is hidden; it returns on
  // the first step after play resumes.
  if (_isdead || !PlayGates::driver || !PlayGates::driver->GameStart) {
    if (canvas && canvas->activeSelf()) canvas->SetActive(false);
    return;
  }
  if (canvas && !canvas->activeSelf()) canvas->SetActive(true);
  // Counts from the threshold of the previous level. If that was 10, a level 2 fighter with 18
  // points has 8; at level 1 there is nothing to subtract.
  currentPoints = points - (level >= 2 ? Threshold(level - 1) : 0);
  ShowLabels();
  // Past the end of the table a fighter keeps its level.
  if (!AtTableEnd(level) && points >= Threshold(level)) LevelUp();
}

void xpAnimal::LevelUp() {
  ++level;
  // Updated before the event is raised, so listeners already see the player's new level.
  if (IsPlayer) CurrentLevel = level;
  leveledUp.Raise(this);
  StartCoroutine(Grow());
}

Routine xpAnimal::Grow() {
  co_await WaitForSeconds(0.25f);
  if (GameObject* box = _levelUpBox.get()) box->SetActive(true);
  if (GameObject* fx = LevelUpParticle.get()) {
    fx->SetActive(true);
    if (PlayGates::driver)
      if (AudioSource* s = PlayGates::driver->LevelUp.get()) s->Play();
  }
  // Overshoots the final size for a moment. Level 4 swells to 1.12 and settles at 1.09; level 1
  // corresponds to a scale of 1.
  float big = 1.0f + 0.03f * static_cast<float>(level);
  transform().SetLocalScale({big, big, big});
  co_await WaitForSeconds(0.15f);
  float settled = 1.0f + 0.03f * static_cast<float>(level - 1);
  transform().SetLocalScale({settled, settled, settled});
  co_await WaitForSeconds(3.5f);
  if (GameObject* box = _levelUpBox.get()) box->SetActive(false);
  if (GameObject* fx = LevelUpParticle.get()) fx->SetActive(false);
  if (IsPlayer)
    if (auto* rig = GetComponent<FighterRig>()) rig->IncreaseAnimSpeed();
}

void xpAnimal::PlayDeathSound() {
  if (!deathSound) return;
  if (auto* s = GetComponent<AudioSource>()) s->PlayOneShot(deathSound);
}

void xpAnimal::TakeDamage(xpAnimal* other) {
  // Only a strictly higher level wins, so two fighters of level 3 do nothing to each other. A
  // fighter already marked dead cannot be defeated again or pay out twice.
  if (!other || level >= other->level || _isdead) return;
  PlayDeathSound();
  if (Manager::Instance) Manager::Instance->ShowKillStats(other->_name, _name);
  PlayGates* gm = PlayGates::driver;
  if (CompareTag("Player") && gm && gm->GameStart) {
    // Play stops before the event goes out, so its listeners find the match halted. Die is not
    // started on this path, which leaves the player able to continue.
    gm->GameStart = false;
    playerDefeated.Raise();
  } else {
    StartCoroutine(Die());
    Log::Info("DeadCoroutine");
  }
  // The winner earns by the loser's level: defeating a level 3 fighter gives 30 points.
  other->points += 10 * level;
}

void xpAnimal::DieFun() { StartCoroutine(Die()); }

Routine xpAnimal::Die() {
  FighterRig* rig = GetComponent<FighterRig>();
  if (Animator* a = rig ? rig->rigAnimator() : nullptr) a->SetBool("Death", true);
  // Others only play the death animation: they keep their body and colliders and are not marked
  // dead.
  if (!CompareTag("Enemy")) co_return;
  // This flag hides the label, ends the bonus loop, blocks further hits and makes the manager hide
  // this rival's arrow.
  _isdead = true;
  if (GameObject* pointer = rig ? rig->rigPointer() : nullptr) pointer->SetActive(false);
  if (auto* rb = GetComponent<Rigidbody>()) Destroy(rb);
  // The body stays in view for four more seconds, so its colliders go now to keep it from touching
  // anyone.
  for (Collider* c : gameObject()->GetComponents<Collider>()) Destroy(c);
  co_await WaitForSeconds(4);
  gameObject()->SetActive(false);
}

Routine xpAnimal::GiveBonus() {
  const int x = Prefs::GetInt(Keys::XpLevel, Keys::XpLevelDefault);
  while (!(PlayClock::clock && PlayClock::clock->_timeStart)) co_await WaitForSeconds(1);
  for (;;) {
    if (_isdead || !PlayClock::clock || !PlayClock::clock->_timeStart) co_return;
    PlayGates* gm = PlayGates::driver;
    GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
    // Without a player the distance counts as 0, which selects the small bonus below.
    float d = player ? Vector3::Distance(transform().position(), player->transform().position()) : 0.0f;
    auto* px = player ? player->GetComponent<xpAnimal>() : nullptr;
    int P = px ? px->level : 0;
    // A rival far from a player of at least its own level catches up faster than one nearby or
    // already ahead.
    if (d > 15 && P >= level) {
      int lo = Mathf::Clamp(20 - 2 * level, 2, 10);
      co_await WaitForSeconds(static_cast<float>(Random::Range(lo, 2 * level + 5)));
      // Both ends grow with the stored experience level and are capped. A level of 3 draws 8 to 21
      // points, while 100 draws 50 to 199.
      points += Random::Range(Mathf::Clamp(SaturatingAdd(x, 5), 0, 50),
                               Mathf::Clamp(SaturatingAdd(SaturatingMul(4, x), 10), 0, 200));
    } else {
      // The ordinary trickle is 0 to 2 points every 1 to 4 seconds, as the upper ends are
      // exclusive.
      co_await WaitForSeconds(static_cast<float>(Random::Range(1, 5)));
      points += Random::Range(0, 3);
    }
  }
}

}  // namespace gs
