/*
 * Deals with a request to open an address in one of two ways: hand it to SDL, logging a failure
 * and returning false, or append it to a process-wide list that the statics reset empties.
 */
#include "platform/app/UrlOpeners.h"

#include <SDL.h>

#include "platform/loop/Log.h"
#include "platform/loop/Statics.h"

namespace gs {

namespace {
std::vector<std::string>& Opened() {
  static std::vector<std::string> urls;
  return urls;
}
}  // namespace

GS_RESET_STATICS(UrlRecorder) { Opened().clear(); }

bool SdlOpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error(std::string("OpenURL: the desktop could not open it: ") + SDL_GetError());
  return false;
}

bool UrlRecorder::Open(const std::string& url) {
  Log::Info("OpenURL (headless, not opened): " + url);
  Opened().push_back(url);
  return true;
}

const std::vector<std::string>& UrlRecorder::opened() { return Opened(); }

}  // namespace gs
