/*
 * Turns the program's arguments into a CommandLine, or into one error message. ParseCommandLine
 * walks the arguments with a Parser, whose One handles a single flag and consumes its value if it
 * takes one; rules that involve several flags are checked after the walk. CheckOutputPaths is
 * separate because it looks at the file system, while parsing depends on the arguments alone. Both
 * report problems as text for the caller and print nothing themselves.
 */
#include "shell/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <cmath>
#include <functional>
#include <map>

namespace gs {

namespace {

// The whole string must be the number: "12x" stops before the end and "" has no digits, so both
// give nullopt, as does a value too large for long long. A leading minus is accepted, so callers
// check the range.
std::optional<long long> ParseInt(const std::string& s) {
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// std::stod throws on text that is no number or is out of range, and stops quietly at trailing
// characters, hence both the catch and the length check. It also accepts "inf" and "nan", which
// isfinite turns away.
std::optional<double> ParseNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// Cursor over the arguments plus the result so far. The methods return true on success and false
// once an error is recorded, so a failure can be passed straight up. It holds args by reference,
// so the vector must outlive it.
struct Parser {
  const std::vector<std::string>& args;
  size_t i = 0;
  ParseResult r;

  bool Fail(std::string msg) {
    // The first message is kept, so later checks can't replace the error that came first.
    if (r.error.empty()) r.error = std::move(msg);
    return false;
  }
  bool Value(const std::string& flag, std::string& out) {
    // A following "--" word counts as the next flag, not as a value. A single dash passes, so
    // "--level -5" gets the range message and not "missing value".
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return Fail(flag + ": missing value");
    // Moves the cursor onto the value; the loop in ParseCommandLine then steps past it to the next
    // flag.
    out = args[++i];
    // An empty folder or file name would otherwise quietly mean "the default".
    if (out.find_first_not_of(" \t") == std::string::npos) return Fail(flag + ": the value is empty");
    return true;
  }
  bool Text(const std::string& flag, std::optional<std::string>& out) {
    std::string v;
    if (!Value(flag, v)) return false;
    out = std::move(v);
    return true;
  }
  bool IntIn(const std::string& flag, long long lo, long long hi, std::optional<int>& out) {
    std::string v;
    if (!Value(flag, v)) return false;
    auto n = ParseInt(v);
    if (!n || *n < lo || *n > hi)
      return Fail(flag + ": '" + v + "' is not a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi));
    out = static_cast<int>(*n);
    return true;
  }
  bool Seconds(const std::string& flag, std::optional<double>& out, bool allowZero) {
    std::string v;
    if (!Value(flag, v)) return false;
    auto n = ParseNumber(v);
    if (!n || *n < 0 || (!allowZero && *n == 0))
      return Fail(flag + ": '" + v + "' is not a " + (allowZero ? "non-negative" : "positive") + " number of seconds");
    out = *n;
    return true;
  }
  bool Choice(const std::string& flag, std::initializer_list<const char*> allowed, std::optional<std::string>& out) {
    std::string v;
    if (!Value(flag, v)) return false;
    std::string list;
    for (const char* a : allowed) {
      if (v == a) {
        out = v;
        return true;
      }
      list += (list.empty() ? "" : ", ") + std::string(a);
    }
    return Fail(flag + ": '" + v + "' is not one of " + list);
  }

  bool One() {
    const std::string& a = args[i];
    CommandLine& o = r.options;
    // The assignment doubles as the success result. The window flags need the comma form, since
    // --windowed stores false and must still return true. A repeated flag overwrites the earlier
    // one, so the last of --windowed and --fullscreen wins.
    if (a == "--headless") return o.headless = true;
    if (a == "--autoplay") return o.autoplay = true;
    if (a == "--demo") return o.demo = true;
    if (a == "--help" || a == "-h") return o.help = true;
    if (a == "--version") return o.version = true;
    if (a == "--windowed") return (o.fullscreen = false), true;
    if (a == "--fullscreen") return (o.fullscreen = true), true;
    if (a == "--scene") return Choice(a, {"splash", "menu", "play", "robot", "robotdemo"}, o.scene);
    if (a == "--mode") return Choice(a, {"level", "arena"}, o.mode);
    if (a == "--ads") return Choice(a, {"fill", "nofill", "offline", "fail", "skip", "unpaced"}, o.ads);
    if (a == "--consent") return Choice(a, {"yes", "no"}, o.consent);
    if (a == "--level") return IntIn(a, 1, 1000000, o.level);
    if (a == "--career") return IntIn(a, 0, 1, o.career);
    if (a == "--faction") return IntIn(a, 0, 1, o.faction);
    if (a == "--creature") return IntIn(a, 0, 1000000, o.creature);
    if (a == "--seconds") return Seconds(a, o.seconds, false);
    if (a == "--at") return Seconds(a, o.screenshotAt, true);
    if (a == "--seed") {
      std::string v;
      if (!Value(a, v)) return false;
      auto n = ParseInt(v);
      if (!n || *n < 0) return Fail(a + ": '" + v + "' is not a non-negative whole number");
      o.seed = static_cast<uint64_t>(*n);
      // Lets the caller tell an explicit seed from the default, even when the two are equal.
      o.seedGiven = true;
      return true;
    }
    if (a == "--data-dir") return Text(a, o.dataDir);
    if (a == "--log") return Text(a, o.logFile);
    if (a == "--screenshot") return Text(a, o.screenshot);
    if (a == "--content") return Text(a, o.contentDir);
    if (a == "--report") {
      std::optional<std::string> v;
      if (!Choice(a, {"json"}, v)) return false;
      o.reportJson = true;
      return true;
    }
    if (a == "--size") {
      std::string v;
      if (!Value(a, v)) return false;
      // Splits at the first lower-case x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves
      // "720x2", which ParseInt rejects. Without an x both halves are nullopt and share the same
      // message. Each side may be at most 16384.
      size_t x = v.find('x');
      auto w = x == std::string::npos ? std::nullopt : ParseInt(v.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : ParseInt(v.substr(x + 1));
      if (!w || !h || *w < 320 || *h < 200 || *w > 16384 || *h > 16384)
        return Fail(a + ": '" + v + "' is not WIDTHxHEIGHT (at least 320x200)");
      o.width = static_cast<int>(*w);
      o.height = static_cast<int>(*h);
      return true;
    }
    return Fail("unknown flag '" + a + "'");
  }
};

}  // namespace

int CommandLine::StartScene() const {
  // Must have an entry for every name --scene accepts in Parser::One, because at() throws on an
  // unknown one.
  static const std::map<std::string, int> indices = {{"splash", 0}, {"menu", 1}, {"play", 2}, {"robot", 3}, {"robotdemo", 5}};
  return scene ? indices.at(*scene) : 0;
}

// Stops at the first bad flag, and the options then hold only what was read before it, so check
// error before using them.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  Parser p{args, 0, {}};
  for (p.i = 0; p.i < args.size(); ++p.i)
    if (!p.One()) return p.r;
  CommandLine& o = p.r.options;
  // This has to run before the default time is filled in below, while a given --at can still be
  // told from the default.
  if (o.screenshotAt && !o.screenshot) p.Fail("--at: needs --screenshot FILE");
  if (o.screenshot && o.headless) p.Fail("--screenshot: needs the window (drop --headless)");
  if (o.screenshot && !o.screenshotAt) o.screenshotAt = 1.0;
  // The default time is checked too: --screenshot a.png --seconds 0.5 fails, because 1 s lies
  // after the end of the run.
  if (o.screenshot && o.seconds && *o.screenshotAt > *o.seconds) {
    char msg[128];
    std::snprintf(msg, sizeof msg, "--at: %g s is after the end of the run (--seconds %g)", *o.screenshotAt, *o.seconds);
    p.Fail(msg);
  }
  return p.r;
}

// Returns an empty string when the paths are usable, otherwise the first problem found. The
// error_code overloads keep a failed lookup from throwing; it simply counts as not being a folder.
std::string CheckOutputPaths(const CommandLine& o) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (o.contentDir && !fs::is_directory(*o.contentDir, ec))
    return "--content: '" + *o.contentDir + "' is not a folder";
  if (!o.screenshot) return {};
  const fs::path file = *o.screenshot;
  if (fs::is_directory(file, ec)) return "--screenshot: '" + file.string() + "' is a folder, not a file name";
  // A bare name such as "shot.png" has no parent path, so the current folder is checked instead.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return "--screenshot: the folder '" + folder.string() + "' does not exist";
  // AT_EACCESS tests the effective user and group, the ones that apply when the file is actually
  // opened.
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
    return "--screenshot: the folder '" + folder.string() + "' cannot be written: " + std::strerror(errno);
  return {};
}

std::string CommandLineHelp() {
  return R"(Usage: gigastomp [flags]
  --headless              run without a window or sound (fixed 1/60 s frames)
  --scene NAME            start in splash, menu, play, robot or robotdemo (the robot
                          showcase's combat demo); default: the splash, which loads the
                          main menu
  --mode level|arena      with --scene play: the play mode the menu would hand over
  --level N               with --scene play: career level (1-30)
  --career N              with --scene play: career list, 0 or 1
  --creature N            with --scene play: creature number in the faction's roster
  --faction N             with --scene play: faction, 0 or 1
  --autoplay              a bot steers and fights
  --seconds S             stop after S seconds (unscaled time)
  --seed N                seed of the random source (default 1)
  --data-dir DIR          settings store and log folder
  --windowed|--fullscreen window mode (F11 toggles)
  --size WxH              window size (default 1280x720)
  --screenshot FILE       write a PNG of the frame at --at S seconds (default 1)
  --at S                  time of the screenshot
  --report json           print one JSON line with the run's state at exit
  --log FILE              write the log to FILE instead of the data folder
  --content DIR           read the content files from DIR instead of the game's own
  --ads MODE              the local ad network: fill, nofill, offline, fail or skip
                          (skip: rewarded advertisements are closed before their reward)
                          or unpaced (no frequency caps: every request may fill)
  --consent yes|no        answer the advertising question as the player would (yes:
                          personalised ads, no: ads that are not personalised); stored
  --demo                  the window front end's check scene
  --version               print the name, version, commit and build type
  --help, -h              this text
)";
}

}  // namespace gs
