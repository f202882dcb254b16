#include "play/destroyMe.h"

namespace gs {

// Switching the object off stops the wait, so each switch-on gets a full `deathtimer`.
void destroyMe::OnEnable() { StartCoroutine(TurnoFF()); }

Routine destroyMe::TurnoFF() {
  co_await WaitForSeconds(deathtimer);
  gameObject()->SetActive(false);
}

}  // namespace gs
