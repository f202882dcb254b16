/*
 * Show writes the line into the current Instance's text, switches it on and sets a real-time
 * deadline. Update switches it off at that deadline, or earlier if PanelUp finds a panel. Awake
 * makes the newest banner the Instance.
 */
#include "play/ResultBanner.h"

#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "arena/Manager.h"
#include "play/GameUiManager.h"

namespace gs {

ResultBanner* ResultBanner::Instance = nullptr;

GS_RESET_STATICS(ResultBanner) { ResultBanner::Instance = nullptr; }

void ResultBanner::Awake() { Instance = this; }

void ResultBanner::OnDestroy() {
  // An older banner destroyed after a newer one woke must not clear the newer one's registration.
  if (Instance == this) Instance = nullptr;
}

void ResultBanner::Show(const std::string& line) {
  ResultBanner* b = Instance;
  Text* t = b ? b->text.get() : nullptr;
  if (!t) return;
  t->text = line;
  t->gameObject()->SetActive(true);
  if (auto* pop = t->GetComponent<UiTween>()) pop->Restart();
  // A line shown while another is still up replaces it and gets the full time again.
  b->hideAt_ = Time::realtimeSinceStartup() + b->seconds;
}

bool ResultBanner::showing() const { return text && text->gameObject()->activeSelf(); }

namespace {
bool Up(const Handle<GameObject>& g) { return g && g->activeInHierarchy(); }
}  // namespace

// Any panel or box with buttons: the banner gives way to it rather than lie over them.
bool ResultBanner::PanelUp() {
  if (GameUiManager* u = GameUiManager::Instance)
    for (const Handle<GameObject>* p : {&u->ExtraLifePanel, &u->LevelCompletePanel, &u->LevelFailedPanel, &u->PausePanel})
      if (Up(*p)) return true;
  if (Manager* m = Manager::Instance)
    for (const Handle<GameObject>* p : {&m->_YouDiedBox, &m->_timeUpBox, &m->_gameOverBox})
      if (Up(*p)) return true;
  return false;
}

void ResultBanner::Update() {
  // showing() goes first: it makes sure text is set before it is used, and spares the panel checks
  // while no banner is up.
  if (showing() && (Time::realtimeSinceStartup() >= hideAt_ || PanelUp())) text->gameObject()->SetActive(false);
}

}  // namespace gs
