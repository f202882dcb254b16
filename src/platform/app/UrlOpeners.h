#pragma once
#include <string>
#include <vector>

namespace gs {

// The window's URL opener: the desktop's handler for the address, through SDL.
bool SdlOpenUrl(const std::string& url);

// Headless runs open nothing: the addresses are logged and kept for the run report.
struct UrlRecorder {
  static bool Open(const std::string& url);
  static const std::vector<std::string>& opened();
};

}  // namespace gs
