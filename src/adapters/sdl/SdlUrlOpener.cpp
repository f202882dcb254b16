/*
 * Passes an address to SDL and turns its zero-on-success result into a bool, logging failures.
 */
#include "adapters/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/diag/Log.h"

namespace gs {

bool SdlOpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error(std::string("OpenURL: the desktop could not open it: ") + SDL_GetError());
  return false;
}

}  // namespace gs
