#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Image;
class Text;

// Turns the experience points stored by levels and matches into levels when the menu
// starts, names the rank, fills the bar, and shows a notice the first time a rank is shown.
class ExperienceManager : public Component {
 public:
  Handle<Text> xpText;
  Handle<Text> xpNeededText;
  Handle<Text> xpLevelText;
  Handle<Image> xpFillBar;
  Handle<GameObject> RankAchieved;
  // The level itself, beside the rank name.
  Handle<Text> xpLevelNumberText;

  void Start() override;

  // XP that level `level` needs before the next (50 × level + 50, held at the integer limit).
  static int XpNeededFor(int level);
  // The rank name of a level: "Unranked" at 1, "Bronze 1" at 2 ... "Challenger 1" at 22,
  // empty above.
  static std::string RankName(int level);

  int level() const { return x; }
  int xpCollected() const { return xp; }
  int needed() const { return xpNeeded; }

 private:
  void ChekXp();
  Routine FillBar();
  std::string CalculateRank();
  void ValidateRank(const std::string& S, int r);
  void ReadLevel();

  int xpNeeded = 0;
  int xp = 0;
  int x = 1;
};

}  // namespace gs
