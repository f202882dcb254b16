#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace gs {

// Problem lines as the player sees them, capped as options.ini's are: a damaged or hostile
// file must not flood the terminal (20,000 duplicate keys, a 10 MB string in a message).
class ProblemOutput {
 public:
  static constexpr size_t kMaxLines = 20;
  static constexpr size_t kMaxLineLength = 200;

  // At most kMaxLines lines, each cut to kMaxLineLength characters, then one line with the
  // count of the rest.
  static std::vector<std::string> Capped(const std::vector<std::string>& problems);
  static void Print(const std::vector<std::string>& problems, std::FILE* to = stderr);
};

}  // namespace gs
