/*
 * Holds the registered reset functions and runs them in registration order.
 */
#include "engine/diag/Statics.h"

#include <vector>

namespace gs {

namespace {
std::vector<Statics::ResetFn>& resets() {
  // Built on first call, so registration works whichever file's statics initialise first.
  static std::vector<Statics::ResetFn> r;
  return r;
}
}  // namespace

bool Statics::Register(ResetFn fn) {
  resets().push_back(fn);
  return true;
}

void Statics::ResetAll() {
  for (ResetFn fn : resets()) fn();
}

}  // namespace gs
