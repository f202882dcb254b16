/*
 * Shortens a list of problem messages to a bounded size and prints it one per line.
 */
#include "shell/ProblemOutput.h"

namespace gs {

std::vector<std::string> ProblemOutput::Capped(const std::vector<std::string>& problems) {
  std::vector<std::string> out;
  for (size_t i = 0; i < problems.size() && i < kMaxLines; ++i) {
    const std::string& p = problems[i];
    // A line of 201 characters keeps 197 plus the dots, 200 in all; one of exactly 200 stays
    // whole.
    out.push_back(p.size() > kMaxLineLength ? p.substr(0, kMaxLineLength - 3) + "..." : p);
  }
  if (problems.size() > kMaxLines)
    out.push_back(std::to_string(problems.size() - kMaxLines) + " more problems not shown (" +
                  std::to_string(problems.size()) + " in all)");
  return out;
}

void ProblemOutput::Print(const std::vector<std::string>& problems, std::FILE* to) {
  for (const std::string& line : Capped(problems)) std::fprintf(to, "%s\n", line.c_str());
}

}  // namespace gs
