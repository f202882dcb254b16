/*
 * Takes the place of a real opener by logging each address and appending it to one list, repeats
 * included, until the statics are reset.
 */
#include "engine/hub/UrlRecorder.h"

#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"

namespace gs {

namespace {
std::vector<std::string>& Opened() {
  static std::vector<std::string> urls;
  return urls;
}
}  // namespace

GS_RESET_STATICS(UrlRecorder) { Opened().clear(); }

bool UrlRecorder::Open(const std::string& url) {
  Log::Info("OpenURL (headless, not opened): " + url);
  Opened().push_back(url);
  return true;
}

const std::vector<std::string>& UrlRecorder::opened() { return Opened(); }

}  // namespace gs
