#pragma once
#include <string>

namespace gs::test {

// The log's time stamp at the start of a line, "2027-01-04T12:57:22.123Z ".
bool StartsWithLogStamp(const std::string& line);
// `text` with the stamp taken off every line that starts with one, for comparing a log
// or a program's stderr with the lines expected.
std::string WithoutLogStamps(const std::string& text);

}  // namespace gs::test
