#pragma once
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Prefabs.h"

namespace gs {

class Text;
class xpAnimal;

// The free-mode match: a timed round between the player's creature and 5 to 9 rivals, a
// live board ranked by points with the leader's crown, kill reports, and at the end the
// final ranking with a coin and experience reward by place, the best score and a doubled
// reward for an advertisement.
class Manager : public Component {
 public:
  struct Scores {
    Handle<GameObject> _animal;
    int points = 0;
    std::string name;
    Scores(GameObject* g, std::string _name, int _points) : _animal(g), points(_points), name(std::move(_name)) {}
  };

  Handle<GameObject> _gameOverBox;
  Handle<GameObject> _YouDiedBox;
  Handle<GameObject> _timeUpBox;
  Handle<GameObject> _GamePlayUI;
  float _time = 120;
  static Manager* Instance;
  std::vector<PrefabRef> enemy;  // rival templates, cloned by prefab name
  std::vector<Handle<GameObject>> _spawnPoints;
  Handle<GameObject> _topScores;
  std::vector<Handle<Text>> _namesText;
  std::vector<Handle<Text>> _scoresText;
  std::vector<Handle<GameObject>> finalscores;
  std::vector<Handle<Text>> _finalNamesText;
  std::vector<Handle<Text>> _finalPointsText;
  Handle<GameObject> _killedbox;
  Handle<Text> _killP1;
  Handle<Text> _killP2;
  std::vector<Handle<GameObject>> _arrows;
  std::vector<Handle<Text>> _arrowLevel;
  std::vector<std::string> _EnemyNames;
  Handle<Text> _rewardCoinsText;
  Handle<Text> _newHighscoreText;
  Handle<Text> playerPosText;
  Handle<GameObject> _tutorial;
  Handle<GameObject> _newHighScore;
  Handle<GameObject> _rewardsPanel;
  Handle<GameObject> Btn1;
  Handle<GameObject> Btn2;
  Handle<GameObject> _2xBtn;
  int myreward = 0;
  std::vector<Scores> scoreList;
  int xx = 0;

  // How the last match ended, for the report (kept after the scene is gone).
  struct Result {
    bool over = false;
    bool died = false;  // the player was killed; otherwise time ran out
    int place = 0;      // index, 0 = first
    int reward = 0;
    int best = 0;
    bool newBest = false;
    bool doubled = false;
    std::vector<std::pair<std::string, int>> board;  // names and points, best first
  };
  static Result lastResult;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void PlayerKilled();
  void TimesUp();
  void ShowKillStats(const std::string& p1, const std::string& p2);
  void _2xReward();
  void PlayerKilledContinue();
  void ContinueBtn1();
  void RestartGame();
  void ShowArrows();
  int FindPositions(int k);
  static int SortByPoints(const Scores& p2, const Scores& p1);

  Routine StartGame();
  Routine SpawnEnemies();
  Routine GameOver();
  Routine PlayerDiedCo();
  Routine ShowKillBox();
  Routine delayBtn2();

  // Place text for a place index: "1st", "2nd", "3rd", "4th", ...
  static std::string PlaceText(int place);
  static int RewardFor(int place);
  // The rival count for a match with these many spawn points, names and templates.
  static int RivalCount(int spawnPoints, int names, int templates);

  // Adds the "arena" object to --report json.
  static void AddReport();

 private:
  xpAnimal* PlayerFighter() const;
  void FillRow(Text* name, Text* points, const Scores& s, char prefix, bool& isPlayer);

  std::vector<const Scores*> sorted_;  // the board's sorted copy, kept between refreshes
  std::string playerName_ = "You";
  bool doubled_ = false;
  bool paid_ = false;  // GameOver has paid the place reward
  bool ended_ = false;  // the player was killed or the time ran out (a box was asked for)
};

}  // namespace gs
