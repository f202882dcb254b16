#pragma once
#include <cstdint>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;
class SpinWheel;
class Text;
class UiTween;

// The free-spin timer and the three spin buttons of the menu's prize wheel. The free spin
// recharges on the wall clock, so it counts down while the game is closed too.
class SpinManager : public Component {
 public:
  Handle<GameObject> FreeSpinBtn;
  Handle<GameObject> AdSpinBtn;
  Handle<GameObject> SpinBtn;
  Handle<Text> timeText;
  Handle<Text> MainTimeTxt;
  Handle<UiTween> TimeAnimator;
  float TimeToOpen = 3;  // milliseconds of cool-down; content sets the real one
  Handle<GameObject> _spinPanel;
  Handle<SpinWheel> _spinWheel;
  Handle<AudioSource> clickSound;

  void Start() override;
  void FixedUpdate() override;

  void UseFreeSpin();
  void UsePaidSpin();
  void OpenSpinPanel();
  void CloseSpinPanel();

  bool panelOpen() const { return isSpinPanelOpened; }
  uint64_t lastFreeSpin() const { return lastFreeSpinUsed; }
  // "2h 05m 09s" for a whole number of seconds.
  static std::string CountdownText(long long seconds);

 private:
  bool HasFreeSpin();
  void UpdateText();
  float RemainingSeconds() const;
  void ShowFreeSpinReady();
  void Click();

  uint64_t lastFreeSpinUsed = 0;
  bool isSpinPanelOpened = false;
  long long shownSeconds_ = -1;  // the countdown last written into the texts
};

}  // namespace gs
