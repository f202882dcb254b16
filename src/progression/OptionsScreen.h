#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
  Handle<Toggle> fullscreen, vsync, cameraShake, pauseOnFocusLoss, captions;
  Handle<Text> fullscreenState, vsyncState, cameraShakeState, pauseOnFocusLossState, captionsState;
  Handle<Text> frameCapValue, renderScaleValue, uiScaleValue, languageValue;
  // Shown while the screens around this one still read in the language they were built in.
  Handle<Text> languageNote;
  // Every text of the screen by its string-table key, relabelled when the language changes.
  std::vector<std::pair<Handle<Text>, std::string>> labels;
  // On the menu a new language builds the menu again, reopened on this screen; over the
  // pause panel only this screen relabels, and a note says the rest follows with the level.
  bool menuRebuilds = false;
  Handle<GameObject> resetQuestion;
  Handle<GameObject> controls;
  // Played on every change (the menu's or the play scene's click).
  std::function<void()> clickSound;
  void Awake() override;
  void OnEnable() override;
  // Reads the options into the controls, without raising their events.
  void Refresh();
  void StepFrameCap(int direction);
  void StepRenderScale(int direction);
  void StepUiScale(int direction);
  // The next or previous of GameOptions::Languages(), applied at once.
  void StepLanguage(int direction);
  // Each language as it names itself ("Deutsch"), by code.
  static std::string LanguageName(const std::string& code);
  // Set before the menu is built again in a new language: it opens on this screen, its
  // focus on the language row (the ring shown if it was).
  struct Reopen {
    bool pending = false;
    bool ring = false;
  };
  static Reopen reopen;
  void AskReset();
  // Deletes every saved value (balances, experience, unlocks, charges, skins, name, best
  // score) and loads the menu, whose components then start as on a first run.
  void ConfirmReset();

  static constexpr int kRenderScaleMin = 50, kRenderScaleMax = 100, kUiScaleMin = 80, kUiScaleMax = 150;

 private:
  // Ten points up or down, within lo..hi.
  void StepPercent(int GameOptions::Values::*field, int direction, int lo, int hi);
  bool refreshing_ = false;
  std::string builtIn_;  // the language of the screens around this one
};

}  // namespace gs
