/*
 * Collects callbacks and runs them in the order added over one JSON object, so a later provider
 * can overwrite a field of an earlier one.
 */
#include "engine/hub/Report.h"

#include <vector>

#include "engine/diag/Statics.h"

namespace gs {

namespace {
std::vector<Report::Provider>& providers() {
  static std::vector<Report::Provider> p;
  return p;
}
}  // namespace

GS_RESET_STATICS(Report) { providers().clear(); }

void Report::AddProvider(Provider p) { providers().push_back(std::move(p)); }

nlohmann::json Report::Build() {
  nlohmann::json j = nlohmann::json::object();
  for (auto& p : providers()) p(j);
  return j;
}

}  // namespace gs
