#pragma once
#include "adapters/ads/AdTypes.h"
#include "engine/loop/Event.h"

namespace gs {

// The player's answer to the advertising question, kept in the settings store. Until it is
// given the ad components request nothing; once given it goes with every request, and
// `answered` tells those components to start.
class AdConsent {
 public:
  static bool Answered();
  static AdPersonalisation Choice();
  // Stores the answer at once (a choice the player made must survive a crash).
  static void Answer(bool personalised);
  // Every ad request the game makes: the answer and the plays finished so far.
  static AdRequest Request();
  // At start-up: a session that begins unanswered is the first; its start-up app-open
  // show is skipped.
  static void BeginSession();
  // A level or a match has ended (won, lost or over).
  static void PlayFinished();

  static Event<> answered;
};

}  // namespace gs
