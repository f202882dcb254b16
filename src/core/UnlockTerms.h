#pragma once
#include "core/UnlockStates.h"

namespace gs {

// A roster creature's unlock terms as its display model states them. PlayerStatus inherits
// them; the roster reads them from the model on show.
class UnlockTerms {
 public:
  UnlockStates CurrentUnlockState = UnlockStates::UnlockWithAd;
  int AdsToWatch = 2;
  int UnlockAtLevel = 0;

 protected:
  virtual ~UnlockTerms() = default;  // polymorphic, so a model's component can be found by it
};

}  // namespace gs
