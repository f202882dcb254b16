/*
 * Holds the option values of the running game and applies them to the camera rigs and the audio
 * groups. Change and Load both clamp, store and then apply, in that order because Apply reads the
 * stored values. The language is not one of these values: it lives in the string table and has its
 * own event.
 */
#include "core/GameOptions.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

GameOptions::Values& current() {
  static GameOptions::Values v;
  return v;
}

Event<>& changedEvent() {
  static Event<> e;
  return e;
}

Event<>& languageEvent() {
  static Event<> e;
  return e;
}

constexpr const char* kTestLanguage = "xx";

// Moves a bad value to the nearest bound instead of refusing it: a uiScale of 200 becomes 150, and
// a frameCap of -5 becomes 0, meaning no cap.
GameOptions::Values Clamped(GameOptions::Values v) {
  v.musicVolume = std::clamp(v.musicVolume, 0, 100);
  v.effectsVolume = std::clamp(v.effectsVolume, 0, 100);
  v.interfaceVolume = std::clamp(v.interfaceVolume, 0, 100);
  v.frameCap = std::clamp(v.frameCap, 0, 1000);
  v.renderScale = std::clamp(v.renderScale, 50, 100);
  v.uiScale = std::clamp(v.uiScale, 80, 150);
  return v;
}

}  // namespace

GS_RESET_STATICS(GameOptions) {
  current() = {};
  changedEvent().Clear();
  languageEvent().Clear();
}

const GameOptions::Values& GameOptions::values() { return current(); }

void GameOptions::Change(const Values& v) {
  const Values next = Clamped(v);
  // Compared after clamping, so asking for a volume of 120 when it is already 100 raises nothing.
  if (next == current()) return;
  current() = next;
  Apply();
  changedEvent().Raise();
}

void GameOptions::Load(const Values& v) {
  current() = Clamped(v);
  Apply();
}

Event<>& GameOptions::changed() { return changedEvent(); }

void GameOptions::ChangeLanguage(const std::string& code) {
  if (code == StringTable::language()) return;
  // Problems reported by the switch are only logged; the event is raised regardless.
  for (const std::string& p : StringTable::Switch(code)) Log::Error(p);
  languageEvent().Raise();
}

Event<>& GameOptions::languageChanged() { return languageEvent(); }

std::vector<std::string> GameOptions::Languages() {
  std::vector<std::string> out{"en"};
  // English is already in the list, so it is skipped here and stays first without appearing twice.
  for (const std::string& code : StringTable::Languages(StringTable::folder()))
    if (code != "en" && (code != kTestLanguage || StringTable::language() == kTestLanguage)) out.push_back(code);
  return out;
}

void GameOptions::Apply() {
  const Values& v = current();
  if (CameraRigSystem* rigs = CameraRigSystem::current()) rigs->shakeEnabled = v.cameraShake;
  AudioSystem* audio = AudioSystem::current();
  // Camera shake is set above this return, so it applies even without an audio system.
  if (!audio) return;
  audio->SetGroupVolume(AudioGroup::Music, static_cast<float>(v.musicVolume) / 100.0f);
  audio->SetGroupVolume(AudioGroup::Effects, static_cast<float>(v.effectsVolume) / 100.0f);
  audio->SetGroupVolume(AudioGroup::Interface, static_cast<float>(v.interfaceVolume) / 100.0f);
}

}  // namespace gs
