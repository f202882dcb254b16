/*
 * Waits one second in a coroutine, then turns menuPanel on.
 */
#include "progression/starter.h"

namespace gs {

void starter::Start() { StartCoroutine(ShowCo()); }

Routine starter::ShowCo() {
  co_await WaitForSeconds(1);
  SetActive(menuPanel, true);
}

}  // namespace gs
