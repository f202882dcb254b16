#pragma once
#include <string>
#include <vector>

namespace gs::test {

struct ProcessResult {
  int exitCode = -1;  // -1 if it did not exit normally
  int signal = 0;
  std::string out, err;
};

// Runs a program with arguments directly (no shell), capturing stdout and stderr.
// extraEnv entries ("NAME=value") override inherited variables of the same name.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});

}  // namespace gs::test
