#include "progression/ExperienceManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

const std::array<const char*, 21> kRanks = {
    "Bronze 1",  "Bronze 2",  "Bronze 3",  "Bronze 4",  "Silver 1",  "Silver 2",  "Silver 3",
    "Silver 4",  "Gold 1",    "Gold 2",    "Gold 3",    "Gold 4",    "Diamond 1", "Diamond 2",
    "Diamond 3", "Diamond 4", "Master 1",  "Master 2",  "Master 3",  "Master 4",  "Challenger 1"};

// The rank as the player reads it: the stored name ("Silver 3", also a settings key) in the
// chosen language; the key stays English.
std::string ShownRank(const std::string& rank) {
  if (rank.empty()) return rank;
  const size_t space = rank.rfind(' ');
  if (space == std::string::npos) return StringTable::Get("rank." + rank);
  return StringTable::Format("rank." + rank.substr(0, space), {rank.substr(space + 1)});
}

void SetText(const Handle<Text>& h, const std::string& s) {
  if (Text* t = h.get()) t->text = s;
}

}  // namespace

int ExperienceManager::XpNeededFor(int level) {
  long long need = 50LL * level + 50;
  return need > kIntMax ? kIntMax : static_cast<int>(need);
}

std::string ExperienceManager::RankName(int level) {
  if (level == 1) return "Unranked";
  if (level >= 2 && level <= 22) return kRanks[static_cast<size_t>(level - 2)];
  return {};
}

void ExperienceManager::Start() { ChekXp(); }

void ExperienceManager::ReadLevel() {
  // A stored level of 0 or below can only be damage; it counts as level 1 so the need is
  // never zero or negative.
  x = std::max(1, Prefs::GetInt(Keys::XpLevel, Keys::XpLevelDefault));
  xpNeeded = XpNeededFor(x);
  xp = Prefs::GetInt(Keys::Xp, 0);
}

void ExperienceManager::ChekXp() {
  ReadLevel();
  // Every level-up the stored points pay for is counted in memory and written once: a huge
  // stored balance would otherwise cost one save per level.
  bool levelledUp = false;
  while (xp >= xpNeeded) {
    xp -= xpNeeded;
    x = SaturatingAdd(x, 1);
    xpNeeded = XpNeededFor(x);
    levelledUp = true;
  }
  if (levelledUp) {
    Prefs::SetInt(Keys::XpLevel, x);
    Prefs::SetInt(Keys::Xp, xp);
    Prefs::Save();
  }
  StartCoroutine(FillBar());
}

Routine ExperienceManager::FillBar() {
  SetText(xpLevelText, ShownRank(CalculateRank()));
  SetText(xpNeededText, std::to_string(xpNeeded));
  SetText(xpText, std::to_string(xp));
  SetText(xpLevelNumberText, std::to_string(x));
  float target = std::clamp(static_cast<float>(xp) / static_cast<float>(xpNeeded), 0.0f, 1.0f);
  float fill = 0;
  while (fill < target) fill += 0.01f;
  if (Image* bar = xpFillBar.get()) bar->setFillAmount(fill);
  co_await WaitForSeconds(0.2f);
}

std::string ExperienceManager::CalculateRank() {
  std::string rank = RankName(x);
  if (x >= 2 && x <= 22) ValidateRank(rank, x);
  return rank;
}

void ExperienceManager::ValidateRank(const std::string& S, int r) {
  (void)r;
  if (Prefs::GetInt(S, 0) > 0) return;
  Prefs::SetInt(S, 2);
  Prefs::Save();
  SetActive(RankAchieved, true);
}

}  // namespace gs
