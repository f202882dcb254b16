#include "shell/QueryFlags.h"

#include <algorithm>

#include "shell/CommandLine.h"

namespace gs {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// False for a '%' not followed by two hex digits.
bool Decode(std::string_view in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    const char c = in[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      if (i + 2 >= in.size()) return false;
      const int hi = HexDigit(in[i + 1]), lo = HexDigit(in[i + 2]);
      if (hi < 0 || lo < 0) return false;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return true;
}

// A switch is a flag the command line accepts on its own.
bool IsSwitch(const std::string& flag) { return ParseCommandLine({flag}).ok(); }

// --replay stays: it may name one of the page's own files (checked where the run starts).
constexpr std::string_view kFileFlags[] = {"data-dir", "log", "content", "screenshot", "at", "record"};

}  // namespace

QueryFlags ArgsFromQuery(std::string_view query) {
  QueryFlags r;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    if (part.empty()) continue;
    const size_t eq = part.find('=');
    std::string name, value;
    if (!Decode(part.substr(0, eq), name) ||
        (eq != std::string_view::npos && !Decode(part.substr(eq + 1), value))) {
      r.error = "the address has a broken %-escape in '" + std::string(part) + "'";
      return r;
    }
    if (name.empty() || name.rfind("-", 0) == 0) {
      r.error = "'" + name + "' is not a flag name (write name=value)";
      return r;
    }
    if (std::find(std::begin(kFileFlags), std::end(kFileFlags), name) != std::end(kFileFlags)) {
      r.error = "--" + name + ": not available in the browser (the page keeps its own files)";
      return r;
    }
    const std::string flag = "--" + name;
    if (IsSwitch(flag)) {
      if (value.empty() || value == "1" || value == "true" || value == "yes" || value == "on") {
        r.args.push_back(flag);
      } else if (!(value == "0" || value == "false" || value == "no" || value == "off")) {
        r.error = flag + ": '" + value + "' is not on or off (1 or 0)";
        return r;
      }
      continue;
    }
    r.args.push_back(flag);
    // An empty value stays an argument, so the command line names the flag that lacks one.
    r.args.push_back(value);
  }
  return r;
}

}  // namespace gs
