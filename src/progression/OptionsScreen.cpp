/*
 * Connects the options page to GameOptions, which holds the real values. Each control copies the
 * current values, alters one field, passes the copy to GameOptions::Change and then calls Refresh,
 * which repaints the whole page from what is stored. Changing the language can also reload the
 * menu scene, and the static reopen carries the page's state across that load. A confirmed reset
 * deletes all Prefs and reloads the menu too.
 */
#include "progression/OptionsScreen.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/GameOptions.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/loop/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace gs {

namespace {

constexpr int kMenuScene = 1;

void SetText(const Handle<Text>& t, const std::string& s) {
  if (Text* text = t.get()) text->text = s;
}

}  // namespace

OptionsScreen::Reopen OptionsScreen::reopen;

GS_RESET_STATICS(OptionsScreen) { OptionsScreen::reopen = {}; }

void OptionsScreen::Awake() {
  // The language the page was built in; Refresh compares against it to decide on the language
  // note.
  builtIn_ = StringTable::language();
  // The pointer to member lets one handler serve all the sliders, each bound to its own field.
  auto volume = [this](Handle<Slider> s, int GameOptions::Values::*field) {
    if (Slider* slider = s.get())
      slider->onValueChanged.Subscribe([this, field](float v) {
        if (refreshing_) return;
        GameOptions::Values o = GameOptions::values();
        // Adding 0.5 before the cut rounds to the nearest whole number: 69.6 becomes 70 and 69.4
        // becomes 69. This holds for values from 0 up.
        o.*field = static_cast<int>(v + 0.5f);
        GameOptions::Change(o);
        Refresh();
      });
  };
  volume(music, &GameOptions::Values::musicVolume);
  volume(effects, &GameOptions::Values::effectsVolume);
  volume(interfaceVolume, &GameOptions::Values::interfaceVolume);
  auto toggle = [this](Handle<Toggle> t, bool GameOptions::Values::*field) {
    if (Toggle* tg = t.get())
      tg->onValueChanged.Subscribe([this, field](bool on) {
        if (refreshing_) return;
        if (clickSound) clickSound();
        GameOptions::Values o = GameOptions::values();
        o.*field = on;
        GameOptions::Change(o);
        Refresh();
      });
  };
  toggle(fullscreen, &GameOptions::Values::fullscreen);
  toggle(vsync, &GameOptions::Values::vsync);
  toggle(cameraShake, &GameOptions::Values::cameraShake);
  toggle(pauseOnFocusLoss, &GameOptions::Values::pauseOnFocusLoss);
  toggle(captions, &GameOptions::Values::captions);
}

void OptionsScreen::OnEnable() { Refresh(); }

void OptionsScreen::Refresh() {
  const GameOptions::Values& o = GameOptions::values();
  // Raised while the controls are written, so a handler that fires meanwhile returns at once
  // instead of calling Change and Refresh again. Any early return added below would have to lower
  // it, or the sliders and toggles would stop responding.
  refreshing_ = true;
  auto slider = [](const Handle<Slider>& s, const Handle<Text>& label, int v) {
    if (Slider* sl = s.get()) sl->SetValue(static_cast<float>(v), false);
    SetText(label, std::to_string(v));
  };
  slider(music, musicValue, o.musicVolume);
  slider(effects, effectsValue, o.effectsVolume);
  slider(interfaceVolume, interfaceValue, o.interfaceVolume);
  auto toggle = [this](const Handle<Toggle>& t, const Handle<Text>& label, bool on) {
    if (Toggle* tg = t.get()) tg->SetIsOn(on, false);
    SetText(label, on ? T("options.on") : T("options.off"));
  };
  toggle(fullscreen, fullscreenState, o.fullscreen);
  toggle(vsync, vsyncState, o.vsync);
  toggle(cameraShake, cameraShakeState, o.cameraShake);
  toggle(pauseOnFocusLoss, pauseOnFocusLossState, o.pauseOnFocusLoss);
  toggle(captions, captionsState, o.captions);
  SetText(frameCapValue, o.frameCap > 0 ? std::to_string(o.frameCap) : T("options.noCap"));
  SetText(renderScaleValue, std::to_string(o.renderScale) + "%");
  SetText(uiScaleValue, std::to_string(o.uiScale) + "%");
  SetText(languageValue, LanguageName(StringTable::language()));
  for (const auto& [text, key] : labels) SetText(text, T(key));
  // The note appears only where the menu is not rebuilt and the language differs from the one at
  // Awake; stepping back to that language clears it.
  const bool behind = !menuRebuilds && StringTable::language() != builtIn_;
  SetText(languageNote, behind ? T("options.languageLater") : std::string());
  refreshing_ = false;
}

void OptionsScreen::StepFrameCap(int direction) {
  GameOptions::Values o = GameOptions::values();
  const int* caps = std::begin(GameOptions::kFrameCaps);
  const int n = static_cast<int>(std::size(GameOptions::kFrameCaps));
  // A cap that is not on the list gives at == n, which is no valid index and is replaced below.
  // That search leaves out the last entry, so a value above all those searched lands on n - 1. It
  // relies on the entries before the last being in ascending order.
  int at = static_cast<int>(std::find(caps, caps + n, o.frameCap) - caps);
  // A cap typed into the file that is not on the list steps from the nearest one above.
  if (at == n) at = static_cast<int>(std::lower_bound(caps, caps + n - 1, o.frameCap) - caps);
  // Only the sign of direction counts, and 0 steps up. The ends hold rather than wrap.
  at = std::clamp(at + (direction < 0 ? -1 : 1), 0, n - 1);
  o.frameCap = caps[at];
  if (clickSound) clickSound();
  GameOptions::Change(o);
  Refresh();
}

// Steps by 10 from the current value without snapping to tens: 75 goes to 85. Only the limits pull
// it in, so with hi at 100 a value of 95 goes to 100, and the next step down gives 90.
void OptionsScreen::StepPercent(int GameOptions::Values::*field, int direction, int lo, int hi) {
  GameOptions::Values o = GameOptions::values();
  o.*field = std::clamp(o.*field + (direction < 0 ? -10 : 10), lo, hi);
  if (clickSound) clickSound();
  GameOptions::Change(o);
  Refresh();
}

void OptionsScreen::StepRenderScale(int direction) {
  StepPercent(&GameOptions::Values::renderScale, direction, kRenderScaleMin, kRenderScaleMax);
}

void OptionsScreen::StepUiScale(int direction) {
  StepPercent(&GameOptions::Values::uiScale, direction, kUiScaleMin, kUiScaleMax);
}

void OptionsScreen::StepLanguage(int direction) {
  const std::vector<std::string> codes = GameOptions::Languages();
  const int n = static_cast<int>(codes.size());
  // Going back adds n - 1 instead of subtracting 1, which keeps the remainder from being negative:
  // with three languages, index 0 goes to (0 + 2) % 3 = 2. A current language that is not on the
  // list gives at == n and moves to the first entry.
  const int at = static_cast<int>(std::find(codes.begin(), codes.end(), StringTable::language()) - codes.begin());
  // Wraps round: a short list reads as a ring.
  const int next = at == n ? 0 : (at + (direction < 0 ? n - 1 : 1)) % n;
  if (clickSound) clickSound();
  // With a single language the ring leads back to itself, and no change or scene load is wanted.
  if (codes[static_cast<size_t>(next)] == StringTable::language()) return;
  GameOptions::ChangeLanguage(codes[static_cast<size_t>(next)]);
  Refresh();
  if (!menuRebuilds) return;
  const UiSystem* ui = UiSystem::current();
  // Written before the load because this screen goes away with its scene while the static stays.
  // It also keeps whether the focus ring was visible.
  reopen = {true, ui && ui->focus().ringVisible()};
  SceneManager::LoadScene(kMenuScene);
}

// The current language's name comes from the loaded table; another's is looked up in that
// language's own table, so each appears as it names itself. The bare code is shown when no name is
// found.
std::string OptionsScreen::LanguageName(const std::string& code) {
  if (code == StringTable::language()) return T("options.languageName");
  std::string name = StringTable::Peek(StringTable::folder(), code, "options.languageName");
  return name.empty() ? code : name;
}

void OptionsScreen::AskReset() {
  if (clickSound) clickSound();
  SetActive(resetQuestion, true);
}

void OptionsScreen::ConfirmReset() {
  if (clickSound) clickSound();
  // Deletes and saves before the scene loads, so the new menu reads its defaults, such as a best
  // score of 0, and not the old progress.
  Prefs::DeleteAll();
  Prefs::Save();
  Log::Info("Progress reset: every saved value deleted");
  SetActive(resetQuestion, false);
  Time::setTimeScale(1);
  SceneManager::LoadScene(kMenuScene);
}

}  // namespace gs
