#include "play/ResultBanner.h"

#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace gs {

ResultBanner* ResultBanner::Instance = nullptr;

GS_RESET_STATICS(ResultBanner) { ResultBanner::Instance = nullptr; }

void ResultBanner::Awake() { Instance = this; }

void ResultBanner::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ResultBanner::Show(const std::string& line) {
  ResultBanner* b = Instance;
  Text* t = b ? b->text.get() : nullptr;
  if (!t) return;
  t->text = line;
  t->gameObject()->SetActive(true);
  if (auto* pop = t->GetComponent<UiTween>()) pop->Restart();
  b->hideAt_ = Time::realtimeSinceStartup() + b->seconds;
}

bool ResultBanner::showing() const { return text && text->gameObject()->activeSelf(); }

void ResultBanner::Update() {
  if (showing() && Time::realtimeSinceStartup() >= hideAt_) text->gameObject()->SetActive(false);
}

}  // namespace gs
