#pragma once
#include <string>

namespace gs {

// The window's URL opener: the desktop's handler for the address, through SDL.
bool SdlOpenUrl(const std::string& url);

}  // namespace gs
