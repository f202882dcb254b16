/*
 * Recognises the log's time stamps by pattern and cuts them off line by line.
 */
#include "support/LogStamps.h"

#include <regex>
#include <sstream>

namespace gs::test {

namespace {
const std::regex& StampPattern() {
  static const std::regex stamp(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z )");
  return stamp;
}
}  // namespace

bool StartsWithLogStamp(const std::string& line) { return std::regex_search(line, StampPattern()); }

std::string WithoutLogStamps(const std::string& text) {
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line)) {
    // The stamp is 25 characters long, counting its trailing space.
    out += StartsWithLogStamp(line) ? line.substr(25) : line;
    // A last line without a newline does not gain one.
    if (!in.eof()) out += '\n';
  }
  return out;
}

}  // namespace gs::test
