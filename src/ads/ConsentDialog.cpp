/*
 * Shows the consent panel and passes the pressed button's answer to AdConsent. Start hides the
 * panel, then shows it again if askWhenUnanswered is set and no answer is stored. Open reaches the
 * same Show through the static instance, whatever is stored. Accept and NoThanks both end in
 * Close.
 */
#include "ads/ConsentDialog.h"

#include "ads/AdConsent.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/ui/Text.h"
#include "engine/ui/StringTable.h"

namespace gs {

ConsentDialog* ConsentDialog::instance = nullptr;
int ConsentDialog::timesShown = 0;

GS_RESET_STATICS(ConsentDialog) {
  ConsentDialog::instance = nullptr;
  ConsentDialog::timesShown = 0;
}

void ConsentDialog::Start() {
  instance = this;
  if (GameObject* p = panel.get()) p->SetActive(false);
  if (askWhenUnanswered && !AdConsent::Answered()) Show();
}

void ConsentDialog::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool ConsentDialog::Open() {
  if (!instance) return false;
  instance->Show();
  return true;
}

void ConsentDialog::Show() {
  GameObject* p = panel.get();
  if (!p) return;
  if (Text* t = currentText.get()) {
    switch (AdConsent::Choice()) {
      case AdPersonalisation::Personalised: t->text = T("consent.now_personalised"); break;
      case AdPersonalisation::NonPersonalised: t->text = T("consent.now_not_personalised"); break;
      // Emptied so that no earlier text passes for an answer.
      case AdPersonalisation::Unknown: t->text = ""; break;
    }
  }
  p->SetActive(true);
  ++timesShown;
  Log::Info("Ads consent asked");
}

bool ConsentDialog::showing() const { return panel && panel->activeSelf(); }

void ConsentDialog::Accept() { Close(true); }
void ConsentDialog::NoThanks() { Close(false); }

void ConsentDialog::Close(bool personalised) {
  // A first answer makes AdConsent raise its event, so the panel is already hidden when the ad
  // components start.
  if (GameObject* p = panel.get()) p->SetActive(false);
  AdConsent::Answer(personalised);
}

}  // namespace gs
