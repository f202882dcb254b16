/*
 * Keeps the player's advertising answer and the number of finished plays in Prefs, and builds ad
 * requests from those two values. Neither is cached here. Components that find no answer wait for
 * the event that Answer raises.
 */
#include "ads/AdConsent.h"

#include "ads/AppOpen.h"
#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/store/Prefs.h"

namespace gs {

Event<> AdConsent::answered;

GS_RESET_STATICS(AdConsent) { AdConsent::answered.Clear(); }

namespace {
constexpr int kPersonalised = 1, kNotPersonalised = 2;
}

bool AdConsent::Answered() { return Choice() != AdPersonalisation::Unknown; }

AdPersonalisation AdConsent::Choice() {
  switch (Prefs::GetInt(Keys::AdConsent, 0)) {
    case kPersonalised: return AdPersonalisation::Personalised;
    case kNotPersonalised: return AdPersonalisation::NonPersonalised;
    default: return AdPersonalisation::Unknown;  // absent, or a value we never write: ask again
  }
}

void AdConsent::Answer(bool personalised) {
  // Must be read before the store below, which makes Answered() true. A later change of mind is
  // saved without raising the event.
  const bool first = !Answered();
  Prefs::SetInt(Keys::AdConsent, personalised ? kPersonalised : kNotPersonalised);
  Prefs::Save();
  Log::Info(std::string("Ads consent: ") + (personalised ? "personalised" : "not personalised"));
  if (first) answered.Raise();
}

AdRequest AdConsent::Request() {
  AdRequest r;
  r.consent = Choice();
  r.playsFinished = Prefs::GetInt(Keys::PlaysFinished, 0);
  return r;
}

void AdConsent::BeginSession() {
  if (!Answered()) AppOpen::CheckFirstGDPR = true;
}

void AdConsent::PlayFinished() {
  // At the int maximum the count stays put instead of overflowing.
  Prefs::SetInt(Keys::PlaysFinished, SaturatingAdd(Prefs::GetInt(Keys::PlaysFinished, 0), 1));
}

}  // namespace gs
