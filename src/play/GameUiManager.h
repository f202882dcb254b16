#pragma once
#include <vector>

#include "core/PlayScreen.h"
#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;
class Image;
class Text;

// The play scene's screen layer: objective texts and counts, objective cards, pause and
// resume, restart / next / home through an asynchronous load, and the end-of-run rewards.
// What the creature and the rewards reach of it is its PlayScreen.
class GameUiManager : public Component, public PlayScreen {
 public:
  static GameUiManager* Instance;
  Handle<GameObject> LevelCompletePanel, LevelFailedPanel, PausePanel, ExtraLifePanel;
  Handle<GameObject> ExtraLifeBtn, ExtraTimeBtn, LoadingScreen;
  Handle<GameObject> BuyAbilityPanel, RageAbilityButtons, BeamAbilityButtons, _exchangeShopPanel;
  Handle<GameObject> _purchaseSuccess, _conformPanel;
  Handle<Text> CarsToDestroy, BuildingsToDestroy, BikesToDestroy, HelisToDestroy, PeopleToKill, levelToAchive,
      TanksToDestroy, BoatsToDestroy;
  Handle<Text> CarsToDestroy2, BuildingsToDestroy2, BikesToDestroy2, HelisToDestroy2, PeopleToKill2, levelToAchive2,
      TanksToDestroy2, BoatsToDestroy2;
  Handle<Text> DestroyedCars, DestroyedBuildings, DestroyedBikes, DestroyedHelis, KilledPeople, CurrentLevel,
      DestroyedTanks, DestroyedBoats;
  Handle<Animator> CarsTextAnimator, BuildingsTextAnimator, BikesTextAnimator, HelisTextAnimator, PeopleTextAnimator,
      LevelTextAnimator, TanksTextAnim, BoatTxtAnim;
  Handle<GameObject> CarsTask, BuildingsTask, BikesTask, HeliTasks, PeopleTask, LevelAchiveTask, TanksTask, BoatTask;
  int SceneToLoad = 0;
  int RemainingTimeReward = 0;
  int TotalReward = 0;
  int FixedReward = 50;
  Handle<Text> LoadingScreenPercentText;
  Handle<Image> LoadingBarFillingImage;
  Handle<Text> RageLimitText, BeamLimitText;
  int _currentExchangeable = 0;
  int _currentabilityAmount = 0;
  Handle<Text> TotalRewardTxt, LevelFailRewardTxt;
  Handle<GameObject> CarStartObj, BuilStartObj, BikeStrtObj, HeliStrtObj, PeopleStrtObj, LevelStrtObj, TankStrtObj,
      BoatStartObj;
  Handle<GameObject> _notEnoughCoins, _conformPurchase2, _askForExchange;
  Handle<Text> CoinsToExchangeTxt, CrystalsToGetTxt, CrystalsToSpendTxt;
  Handle<GameObject> rewardPanel;
  std::vector<Handle<Image>> rewardPanelsprite;
  std::vector<Handle<Text>> rewardPaneltext;
  Handle<GameObject> SwipeToContinue;
  std::vector<Handle<GameObject>> AbilitiBtnsGlow;

  void Awake() override;
  void OnDestroy() override;

  void LevelObjectivesText();
  void UpdateKilledText();
  void ShowObjectives();
  Routine ShowObjCo();
  void LevelCompReward();
  void LvlFailReward();
  void Reward2x() override;
  void Reward3x() override;
  Routine Reward2xCo();
  Routine Reward3xCo();
  void AnimateBtnsGlow();
  void UpdateRageLimittext() override;
  void UpdateBeamLimittext() override;

  void RestartButton();
  void NextButton();
  void HomeButton(int SceneNum);
  void LoadScene();
  Routine LoadSceneCo();
  void PauseButton();
  void ResumeButton();
  void ShowIntstitial();
  // A second-chance offer or a result panel is up, or the run is between them: pausing
  // does nothing then.
  bool PanelHoldsTheWorld() const;

  // The in-game shop (GameUiManagerShop.cpp): the ability offer, charges bought with
  // crystals, coins exchanged for crystals, and the two charge counters.
  void WatchVedioPanel(int num) override;
  void WatchAdPanelBackButton();
  void BuyAbilityWithPrice(int AbilityAmount);
  void ConformAbilityPurchase();
  void ExchageCurrency(int CoinsToExchange);
  void ConformCurrencyExchange();
  void OpenExchangeShop();
  void CloseExchangeShop();
  Routine CoinsWarning();
  Routine purchaseSuccesfull();
  // Further copies of the rage counter (the drone and transformation buttons spend it too).
  std::vector<Handle<Text>> RageLimitMirrors;
  // Crystals an exchange of `coins` gives, or -1 for an amount the exchange does not offer.
  static int CrystalsForCoins(int coins);
  // The rewarded charges close the offer and refresh the counters through these.
  void HookShopRewards(bool on);
  static constexpr int kRagePrice = 30;
  static constexpr int kBeamPrice = 15;

  // Percentage shown for a load progress (0..1 of the 0..0.9 build phase).
  static int LoadingPercent(float progress);

 private:
  Routine MultiplyRewardCo(int k);
  bool paid_ = false;        // the run's reward, paid once
  bool multiplied_ = false;  // and multiplied at most once
  EventToken levelUpToken_;
  void Click();
};

}  // namespace gs
