#pragma once
#include <functional>
#include <string>

#include "core/GameOptions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Slider;
class Text;
class Toggle;

// The options screen's behaviour (the builder lays it out): shows the current options when
// it opens and turns every change of its controls into one GameOptions::Change, which
// applies it and has the window write options.ini. RESET PROGRESS asks first, then wipes
// the saved progress and starts the menu afresh.
class OptionsScreen : public Component {
 public:
  Handle<Slider> music, effects, interfaceVolume;
  Handle<Text> musicValue, effectsValue, interfaceValue;
  Handle<Toggle> fullscreen, vsync, cameraShake, pauseOnFocusLoss;
  Handle<Text> fullscreenState, vsyncState, cameraShakeState, pauseOnFocusLossState;
  Handle<Text> frameCapValue, renderScaleValue, uiScaleValue;
  Handle<GameObject> resetQuestion;
  Handle<GameObject> controls;
  // Played on every change (the menu's or the play scene's click).
  std::function<void()> clickSound;
  // Words the builder hands over from its text table.
  std::string onText = "ON", offText = "OFF", noCapText = "NONE";

  void Awake() override;
  void OnEnable() override;
  // Reads the options into the controls, without raising their events.
  void Refresh();
  void StepFrameCap(int direction);
  void StepRenderScale(int direction);
  void StepUiScale(int direction);
  void AskReset();
  // Deletes every saved value (balances, experience, unlocks, charges, skins, name, best
  // score) and loads the menu, whose components then start as on a first run.
  void ConfirmReset();

  static constexpr int kRenderScaleMin = 50, kRenderScaleMax = 100, kUiScaleMin = 80, kUiScaleMax = 150;

 private:
  // Ten points up or down, within lo..hi.
  void StepPercent(int GameOptions::Values::*field, int direction, int lo, int hi);
  bool refreshing_ = false;
};

}  // namespace gs
