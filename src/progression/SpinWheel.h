#pragma once
#include <vector>

#include "core/Tovi_Reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "progression/EasingCurve.h"

namespace gs {

class AudioSource;
class Image;
class Text;

// The prize wheel: draws a prize by weight, turns along one of its easing curves so that
// it stops with that prize's segment under the pointer, and pays it.
class SpinWheel : public Component {
 public:
  std::vector<Tovi_Reward> prize;
  std::vector<EasingCurve> animationCurves;
  std::vector<Handle<Image>> _rewardSprites;
  std::vector<Handle<Text>> _rewardTexts;
  Handle<GameObject> rewardPanel;
  Handle<Image> rewardPanelsprite;
  Handle<Text> rewardPaneltext;
  // Shown instead of a spin when a paid spin cannot be paid.
  Handle<GameObject> notEnoughCoins;
  Handle<AudioSource> rewardSound;

  static constexpr int kSpinPrice = 100;

  void Start() override;

  // False when nothing was started: already turning, or a paid spin without the coins.
  bool Spin(bool paid);
  bool isSpinning() const { return spinning; }
  int currentItem() const { return itemNumber; }
  int turns() const { return randomTime; }
  float segmentAngle() const { return anglePerItem; }
  // The wheel's angle about its facing axis, in degrees.
  float angle() const;
  // The last prize paid ("100 COINS"), empty before the first spin of the run.
  static const std::string& lastPrize();

 private:
  void InitializeWheel();
  void initProbaility();
  int GetRewardNumber();
  Routine SpinTheWheel(float time, float maxAngle);
  void GiveReward();
  void SetAngle(float degrees);

  bool spinning = false;
  float anglePerItem = 0;
  int randomTime = 0;
  int itemNumber = 0;
  std::vector<int> _probabilityList;
  float angle_ = 0;
};

}  // namespace gs
