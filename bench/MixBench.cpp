#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "creature/AbilityButton.h"
#include "creature/DroneAbility.h"
#include "creature/FireBtn.h"
#include "creature/JumpBtn.h"
#include "creature/TransformAbility.h"
#include "engine/diag/Random.h"
#include "engine/io/IoSystems.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "support/MixRender.h"
#include "support/TestApp.h"

namespace gs {
namespace {

// How far each kind of effect stands out over the loops under it (the helicopters' rotors
// over a military level, the beam's and the transformation's loops) and over the rest of the
// mix, from a headless render of the game's own mix: the level played by the autoplay bot
// for a while, every sound mixed at the level the game gives the back end. A figure, not a
// test: scripts/audio-check prints it.
//
// The kinds, by what a player hears: a building's collapse ("collapse"), a vehicle going up
// ("explosion"), an ability the bot pressed (any sound starting within 0.2 s of the press),
// a pickup collected ("chime" otherwise: the power-up sound) and a hit (the bite's "crunch",
// a projectile's "impact").
// The margin: a typical play of each kind (the median) at least 6 dB over the loops under it;
// the tenth of its plays that stand out least is printed beside it, with whether that tenth
// makes the margin too.
constexpr double kGoal = 6;

struct Kind {
  const char* name;
  std::vector<double> overLoops, overRest;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

std::string Db(double d) {
  char b[32];
  if (std::isnan(d)) return "-";
  if (std::isinf(d)) return d > 0 ? "over silence" : "silent";
  std::snprintf(b, sizeof b, "%+.1f dB", d);
  return b;
}

void StandOut(benchmark::State& state, std::vector<std::string> args, double seconds) {
  TestApp app;
  auto owned = std::make_unique<test::MixRender>();
  test::MixRender* mix = owned.get();
  InstallIoSystems(app, std::move(owned));
  ParseResult r = ParseCommandLine(args);
  if (!r.ok() || SetUpGame(app, r.options) != 0) std::abort();
  Random::InitState(r.options.seed);
  std::vector<double> presses;
  std::vector<EventToken> tokens;
  auto pressed = [&presses] { presses.push_back(Time::state().unscaledTime); };
  tokens.push_back(AbilityButton::DoAbility.Subscribe(pressed));
  tokens.push_back(FireBtn::DoFire.Subscribe(pressed));
  tokens.push_back(JumpBtn::DoJump.Subscribe(pressed));
  tokens.push_back(DroneAbility::DoDrone.Subscribe(pressed));
  tokens.push_back(TransformAbility::DoTransform.Subscribe(pressed));
  SceneManager::LoadSceneNow(SceneIndex::Play);
  for (auto _ : state) {
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 0; f < frames; ++f) {
      app.frames(1);
      mix->Advance();
      GameUiManager* ui = GameUiManager::Instance;
      // Keep playing: take the extra time or life a watched advertisement would grant.
      if (ui && ui->ExtraLifePanel && ui->ExtraLifePanel->activeSelf()) {
        if (GameManager::Instance->CurrentPlayer && ui->ExtraLifeBtn && ui->ExtraLifeBtn->activeSelf())
          GameManager::Instance->GiveLifeToPlayer();
        else
          GameManager::Instance->GiveExtraTime();
      }
      if (ui && ui->LevelCompletePanel && ui->LevelCompletePanel->activeSelf()) break;
    }
  }
  AbilityButton::DoAbility.Unsubscribe(tokens[0]);
  FireBtn::DoFire.Unsubscribe(tokens[1]);
  JumpBtn::DoJump.Unsubscribe(tokens[2]);
  DroneAbility::DoDrone.Unsubscribe(tokens[3]);
  TransformAbility::DoTransform.Unsubscribe(tokens[4]);

  std::vector<Kind> kinds = {{"collapse", {}, {}}, {"explosion", {}, {}}, {"ability", {}, {}}, {"pickup", {}, {}}, {"hit", {}, {}}};
  auto kindOf = [&presses](const test::MixRender::Play& p) -> int {
    for (double t : presses)
      if (p.start >= t - 1e-6 && p.start <= t + 0.2) return 2;
    if (p.clip == "collapse") return 0;
    if (p.clip == "explosion") return 1;
    if (p.clip == "chime") return 3;
    if (p.clip == "crunch" || p.clip == "impact") return 4;
    return -1;
  };
  mix->Finish();
  std::map<std::string, int> lowUnder;  // what the plays short of the goal sounded under
  for (const auto& p : mix->plays()) {
    const int k = kindOf(p);
    if (k >= 0 && p.own2 > 0 && p.OverLoops() < kGoal) {
      ++lowUnder[p.loudestLoop];
      if (std::getenv("GS_MIX_DUMP"))
        std::printf("  short: %s at %.2f s, level %.3f, own %.1f dB, loops %.1f dB, under %s\n", p.clip.c_str(), p.start,
                    p.volume, 10 * std::log10(p.own2 / std::max<double>(1.0, static_cast<double>(p.samples))),
                    10 * std::log10(std::max(p.loops2, 1e-12) / std::max<double>(1.0, static_cast<double>(p.samples))),
                    p.loudestLoop.c_str());
    }
    if (k < 0 || p.own2 <= 0) continue;
    kinds[static_cast<size_t>(k)].overLoops.push_back(p.OverLoops());
    kinds[static_cast<size_t>(k)].overRest.push_back(p.OverRest());
  }
  // The whole render's loudness and clipping, beside the disk driver's figures.
  const auto& e = mix->blockEnergy();
  const auto& clip = mix->blockClipped();
  const size_t window = 20 * 100, skip = 6 * 100;
  double worstClip = 0, sum = 0;
  for (size_t b = skip; b < e.size(); ++b) sum += e[b];
  for (size_t b = skip; b + window <= e.size(); b += window / 2) {
    double c = 0;
    for (size_t i = b; i < b + window; ++i) c += clip[i];
    worstClip = std::max(worstClip, c / (window * test::MixRender::kBlock));
  }
  const double blocks = static_cast<double>(e.size() > skip ? e.size() - skip : 1);
  const double rms = std::sqrt(sum / (blocks * test::MixRender::kBlock));
  std::string heading;
  for (size_t i = 0; i < args.size(); ++i) heading += (i ? " " : "") + args[i];
  std::printf("\n%s: %.0f s rendered, RMS %.1f dBFS, worst 20 s at full scale %.3f %%\n", heading.c_str(),
              static_cast<double>(e.size()) / 100.0, 20 * std::log10(std::max(rms, 1e-9)), worstClip * 100);
  // What the mix is made of: the clips' shares of its energy, loudest first.
  auto shares = mix->energyByClip();
  double all = 0;
  for (const auto& [name, energy] : shares) all += energy;
  std::sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::map<std::string, int> played;
  for (const auto& p : mix->plays()) ++played[p.clip];
  std::printf("  made of (share of the energy, plays):");
  for (size_t i = 0; i < shares.size() && i < 8; ++i)
    std::printf(" %s %.0f%% %d", shares[i].first.c_str(), all > 0 ? 100 * shares[i].second / all : 0.0,
                played[shares[i].first]);
  std::printf("\n");
  std::printf("  %-10s %6s  %-30s %-14s goal %+.0f dB: median / 1 in 10\n", "effect", "plays",
              "over the base loop: median, 1 in 10 below", "over the rest", kGoal);
  for (const Kind& k : kinds) {
    const double median = Percentile(k.overLoops, 0.5), low = Percentile(k.overLoops, 0.1);
    const char* typical = k.overLoops.empty() ? "not heard" : median >= kGoal ? "met" : "MISSED";
    const char* tenth = k.overLoops.empty() ? "" : low >= kGoal ? " / met" : " / missed";
    std::printf("  %-10s %6zu  %-14s %-15s %-14s %s%s\n", k.name, k.overLoops.size(), Db(median).c_str(), Db(low).c_str(),
                Db(Percentile(k.overRest, 0.5)).c_str(), typical, tenth);
    state.counters[std::string(k.name) + "_dB_median"] = std::isinf(median) ? 99.0 : median;
    state.counters[std::string(k.name) + "_dB_p10"] = std::isinf(low) ? 99.0 : low;
  }
  if (!lowUnder.empty()) {
    std::printf("  the loudest loop under the plays short of %.0f dB:", kGoal);
    for (const auto& [loop, n] : lowUnder) std::printf(" %s %d", loop.c_str(), n);
    std::printf("\n");
  }
}

// A military level (a helicopter circling over the creature, a tank at it) and the arena.
void BM_EffectStandOutMilitaryLevel(benchmark::State& state) {
  StandOut(state, {"--scene", "play", "--level", "9", "--autoplay", "--ads", "offline"}, 100);
}
void BM_EffectStandOutArena(benchmark::State& state) {
  StandOut(state, {"--scene", "play", "--mode", "arena", "--autoplay", "--ads", "offline"}, 100);
}
BENCHMARK(BM_EffectStandOutMilitaryLevel)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_EffectStandOutArena)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gs
