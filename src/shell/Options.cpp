#include "shell/Options.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/diag/Log.h"

namespace gs {

namespace {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool ParseBool(const std::string& v, bool& out) {
  if (v == "true" || v == "yes" || v == "on" || v == "1") return (out = true), true;
  if (v == "false" || v == "no" || v == "off" || v == "0") return (out = false), true;
  return false;
}

bool ParseFraction(const std::string& v, float& out) {
  float f = 0;
#ifdef __EMSCRIPTEN__
  // The browser build's C++ library has no from_chars for float; its C library reads
  // numbers the same in every locale, so strtof is as strict.
  char* end = nullptr;
  f = std::strtof(v.c_str(), &end);
  const bool whole = end == v.c_str() + v.size();
#else
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
  const bool whole = ec == std::errc() && p == v.data() + v.size();
#endif
  if (!whole || v.empty() || !(f >= 0.0f && f <= 1.0f)) return false;
  out = f;
  return true;
}

bool ParseInt(const std::string& v, int lo, int hi, int& out) {
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size() || v.empty() || n < lo || n > hi) return false;
  out = n;
  return true;
}

}  // namespace

std::filesystem::path Options::DefaultPath() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "gigastomp" / "options.ini";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "gigastomp" / "options.ini";
  return std::filesystem::current_path() / "gigastomp-options.ini";
}

Options Options::Load(const std::filesystem::path& file, std::vector<std::string>* problems) {
  Options o;
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    const std::string msg = file.string() + " is a folder, not an options file; using the default options";
    Log::Error(msg);
    if (problems) problems->push_back(msg);
    return o;
  }
  std::ifstream in(file);
  if (!in) return o;
  std::string line;
  int number = 0;
  int count = 0;
  // A damaged or foreign file must not flood the log or stall the start: the first few
  // problems say what is wrong, a count says how much.
  auto report = [&](std::string msg) {
    if (msg.size() > kMaxProblemLength) msg = msg.substr(0, kMaxProblemLength - 3) + "...";
    Log::Error(msg);
    if (problems) problems->push_back(msg);
  };
  auto problem = [&](const std::string& what) {
    if (++count <= kMaxProblemsLogged) report(file.filename().string() + " line " + std::to_string(number) + ": " + what);
  };
  // What a problem quotes from the file is kept short; the message says where it is.
  auto quote = [](const std::string& text) { return text.size() > 80 ? text.substr(0, 77) + "..." : text; };
  while (std::getline(in, line)) {
    ++number;
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) {
      problem("'" + quote(t) + "' is not 'key = value'; ignored");
      continue;
    }
    std::string key = Trim(t.substr(0, eq)), value = Trim(t.substr(eq + 1));
    bool ok = true;
    if (key == "fullscreen")
      ok = ParseBool(value, o.fullscreen);
    else if (key == "vsync")
      ok = ParseBool(value, o.vsync);
    else if (key == "window_width")
      ok = ParseInt(value, 320, 16384, o.windowWidth);
    else if (key == "window_height")
      ok = ParseInt(value, 200, 16384, o.windowHeight);
    else if (key == "frame_cap")
      ok = ParseInt(value, 0, 1000, o.frameCap);
    else if (key == "volume")
      ok = ParseFraction(value, o.volume);
    else
      o.unknown.emplace_back(key, value);
    if (!ok) problem(key + " = '" + quote(value) + "' is not valid; using the default");
  }
  if (count > kMaxProblemsLogged)
    report(file.filename().string() + ": " + std::to_string(count - kMaxProblemsLogged) + " more problems not shown (" +
           std::to_string(count) + " in all)");
  return o;
}

bool Options::Save(const std::filesystem::path& file, std::string* error) const {
  std::ostringstream s;
  s << "# Gigastomp options. Edit with the game closed; a bad value falls back to its default.\n"
    << "fullscreen = " << (fullscreen ? "true" : "false") << "\n"
    << "window_width = " << windowWidth << "\n"
    << "window_height = " << windowHeight << "\n"
    << "vsync = " << (vsync ? "true" : "false") << "\n"
    << "# frames a second at most when vsync is off or unavailable (0: no cap)\n"
    << "frame_cap = " << frameCap << "\n"
    << "# master volume, 0 (silent) to 1\n"
    << "volume = " << volume << "\n";
  for (const auto& [k, v] : unknown) s << k << " = " << v << "\n";

  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::trunc);
    out << s.str();
    out.flush();
    if (!out) {
      if (error) *error = "cannot write " + partial.string();
      std::filesystem::remove(partial, ec);
      return false;
    }
  }
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    if (error) *error = "cannot write " + file.string() + ": " + ec.message();
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace gs
