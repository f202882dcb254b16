/*
 * Runs one coroutine that hands out pooled civilians in opening batches, then slow waves, then
 * last-minute waves. The level clock steers it: the slow loop ends on its time, the fast one on
 * its running flag. With no clock the time reads as 0 and the timer as stopped, so only the
 * opening batches appear.
 */
#include "opponents/NpcSpawner.h"

#include "opponents/Kel_ObjectPooler.h"
#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "core/PlayClock.h"

namespace gs {

namespace {

// Whole-number offsets from lo up to but not including hi; {0, 0} places exactly.
struct Offset {
  int lo = 0, hi = 0;
};
struct Kind {
  const char* tag;
  // In each pair the first offset is for x and the second for z: {10, 50} gives 10 to 49, so a
  // civilian never lands on the negative side of its point.
  Offset initial[2], slow[2], fast[2];
  bool exactInWaves;  // waves put it at a spawn point, with that point's rotation
};

const Kind kKinds[] = {
    {"StickmanBlue", {{10, 30}, {10, 30}}, {}, {}, true},
    {"StickmanGreen", {{10, 50}, {10, 50}}, {{10, 30}, {10, 30}}, {{10, 50}, {10, 30}}, false},
    {"StickmanRed", {{10, 30}, {10, 30}}, {{10, 50}, {0, 50}}, {{10, 50}, {10, 50}}, false},
    {"StickmanYellow", {{10, 50}, {10, 50}}, {{10, 50}, {0, 50}}, {{10, 50}, {10, 50}}, false},
    {"StickmanRed2", {{10, 30}, {10, 30}}, {{10, 30}, {0, 30}}, {{10, 50}, {10, 30}}, false},
};

float TotalTime() { return PlayClock::clock ? PlayClock::clock->_totalTime : 0.0f; }
bool TimerRunning() { return PlayClock::clock && PlayClock::clock->_timeStart; }

}  // namespace

void NpcSpawner::Start() { StartCoroutine(Spawn()); }

GameObject* NpcSpawner::Point(int index) const {
  if (index < 0 || index >= static_cast<int>(SpawnPoints.size())) return nullptr;
  return SpawnPoints[static_cast<size_t>(index)].get();
}

bool NpcSpawner::Usable() {
  if (!SpawnPoints.empty()) return true;
  // The waves keep calling this, so the flag holds the error to one report.
  if (!warned_) Log::Error("NpcSpawner: no spawn points; no civilians are spawned");
  warned_ = true;
  return false;
}

void NpcSpawner::SpawnGroup(Phase phase) {
  Kel_ObjectPooler* pool = Kel_ObjectPooler::instance;
  if (!pool || !Usable()) return;
  const int n = static_cast<int>(SpawnPoints.size());
  // Offset spawns take the second point's rotation; with a single point, the first one's.
  GameObject* turned = Point(n >= 2 ? 1 : 0);
  for (const Kind& k : kKinds) {
    GameObject* at = Point(Random::Range(0, n));
    // A point whose object is gone costs only this kind its turn; the next kind draws again.
    if (!at) continue;
    const Vector3 p = at->transform().position();
    if (phase != Phase::Initial && k.exactInWaves) {
      pool->SpawnFromPool(k.tag, p, at->transform().rotation());
      continue;
    }
    const Offset* o = phase == Phase::Initial ? k.initial : phase == Phase::Slow ? k.slow : k.fast;
    const int dx = Random::Range(o[0].lo, o[0].hi);
    const int dz = Random::Range(o[1].lo, o[1].hi);
    pool->SpawnFromPool(k.tag, {p.x + static_cast<float>(dx), p.y, p.z + static_cast<float>(dz)},
                        turned ? turned->transform().rotation() : Quaternion::identity());
  }
}

Routine NpcSpawner::Spawn() {
  co_await WaitForSeconds(5);
  // One batch per entry; the entry itself only counts.
  for (size_t i = 0; i < SpawnPoints.size(); ++i) {
    SpawnGroup(Phase::Initial);
    co_await WaitForSeconds(1);
  }
  co_await WaitForSeconds(1);
  // The time is tested before the wait, so a slow batch can still follow about 7 s after the clock
  // reaches 60.
  while (TotalTime() > 60) {
    co_await WaitForSeconds(static_cast<float>(Random::Range(6, 8)));
    SpawnGroup(Phase::Slow);
  }
  co_await WaitForSeconds(2);
  for (;;) {
    // Tested before the wait too: one last batch can come up to about 6 s after the timer stops.
    if (!TimerRunning()) co_return;
    co_await WaitForSeconds(static_cast<float>(Random::Range(4, 7)));
    SpawnGroup(Phase::Fast);
  }
}

}  // namespace gs
