#pragma once
#include <string>
#include <vector>

namespace gs {

// The URL opener of headless runs: nothing is opened; the addresses are logged and kept for
// the run report.
struct UrlRecorder {
  static bool Open(const std::string& url);
  static const std::vector<std::string>& opened();
};

}  // namespace gs
