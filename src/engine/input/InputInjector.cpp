/*
 * Binds a default-constructed injector to the current InputSystem, and throws std::logic_error
 * when none is installed.
 */
#include "engine/input/InputInjector.h"

#include <stdexcept>

namespace gs {

static InputSystem& RunningInput() {
  if (!InputSystem::current()) throw std::logic_error("InputInjector needs an installed InputSystem");
  return *InputSystem::current();
}

InputInjector::InputInjector() : s_(RunningInput()) {}

}  // namespace gs
