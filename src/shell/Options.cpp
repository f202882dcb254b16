/*
 * Reads the player's options from a text file and writes them back. Load starts from the defaults
 * and hands each line's value to a small parser that touches its field only on success, so a bad
 * line costs one setting and not the whole file. Keys that match no option or control go to a list
 * that Save writes out again. Save builds the full text in memory and puts it in place through a
 * temporary file and a rename.
 */
#include "shell/Options.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/diag/Log.h"
#include "engine/file/ReadReal.h"
#include "engine/file/RegularFile.h"

namespace gs {

namespace {

// The carriage return is trimmed too, because getline leaves it on lines that end in CR LF and it
// would spoil every value.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Like the other parsers here, it returns false and leaves `out` as it was when the text does not
// fit; Load relies on that to keep the default. Only these lower-case words match.
bool ParseBool(const std::string& v, bool& out) {
  if (v == "true" || v == "yes" || v == "on" || v == "1") return (out = true), true;
  if (v == "false" || v == "no" || v == "off" || v == "0") return (out = false), true;
  return false;
}

bool ParseFraction(const std::string& v, float& out) {
  float f = 0;
  // The range test is negated as a whole so that NaN, which fails both comparisons, is refused as
  // well.
  if (!ReadReal(v, f) || !(f >= 0.0f && f <= 1.0f)) return false;
  out = f;
  return true;
}

// A language code: lower-case letters only (it names a file in content/strings), or empty.
bool ParseLanguage(const std::string& v, std::string& out) {
  // An empty value passes, since it holds no character outside the set. "en" passes; "en-GB" is
  // refused for its dash and capitals.
  if (v.size() > 8 || v.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) return false;
  out = v;
  return true;
}

bool ParseKey(const std::string& v, Key& out) {
  const Key k = KeyFromName(v);
  // None is the result for an unrecognised name and also a setting the player may choose, so the
  // word itself is compared to tell a key left unbound from a typing error.
  if (k == Key::None && v != "none") return false;
  out = k;
  return true;
}

bool ParsePad(const std::string& v, PadButton& out) {
  const PadButton b = PadButtonFromName(v);
  // Count plays the part None has for keys: no button, accepted only when the player wrote "none".
  if (b == PadButton::Count && v != "none") return false;
  out = b;
  return true;
}

// key_<action>, key_<action>_alt or pad_<action>; false when `key` is none of them.
bool ParseBinding(const std::string& key, const std::string& value, Options& o, bool& ok) {
  const bool pad = key.rfind("pad_", 0) == 0;
  if (!pad && key.rfind("key_", 0) != 0) return false;
  std::string id = key.substr(4);
  int slot = 0;
  // The id must be longer than the suffix, so one that is just "_alt" is not cut down to nothing.
  // Pads have a single slot, so there the suffix stays part of the id.
  if (!pad && id.size() > 4 && id.compare(id.size() - 4, 4, "_alt") == 0) {
    id.resize(id.size() - 4);
    slot = 1;
  }
  const Action a = Controls::FromId(id);
  // False makes Load keep the line as an unknown key, without a complaint. A known action with a
  // bad value returns true and reports through `ok` instead.
  if (a == Action::Count) return false;
  Controls::Binding& b = o.bindings[static_cast<size_t>(a)];
  ok = pad ? ParsePad(value, b.pad) : ParseKey(value, b.keys[static_cast<size_t>(slot)]);
  return true;
}

bool ParseInt(const std::string& v, int lo, int hi, int& out) {
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // from_chars stops at the first character that does not fit, so "12px" parses as 12 but leaves
  // `p` short of the end and is refused. A number too big for an int comes back as an error in
  // `ec`.
  if (ec != std::errc() || p != v.data() + v.size() || v.empty() || n < lo || n > hi) return false;
  out = n;
  return true;
}

}  // namespace

// The position in the array is the action's number; ParseBinding and Save index it the same way.
std::array<Controls::Binding, Controls::kActions> Options::DefaultBindings() {
  std::array<Controls::Binding, Controls::kActions> b;
  for (size_t i = 0; i < b.size(); ++i) b[i] = Controls::info(static_cast<Action>(i)).defaults;
  return b;
}

std::filesystem::path Options::DefaultPath() {
  // A variable that is set but empty counts as unset; used as it is, it would give a path relative
  // to the current folder.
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
  // Read whole and capped, through one descriptor: a FIFO or /dev/zero in its place must
  // not stall or swamp the start.
  std::string text, why;
  const RegularFile::Result read = RegularFile::Read(file, kMaxFileBytes, text, why);
  // Having no file yet is normal, so this returns the defaults without a message.
  if (read == RegularFile::Result::Missing) return o;
  if (read == RegularFile::Result::Refused) {
    const std::string msg = file.string() + " cannot be read: " + why + "; using the default options";
    Log::Error(msg);
    if (problems) problems->push_back(msg);
    return o;
  }
  std::istringstream in(text);
  std::string line;
  int number = 0;
  int count = 0;
  // A damaged or foreign file must not flood the log or stall the start: the first few
  // problems say what is wrong, a count says how much.
  auto report = [&](std::string msg) {
    // Three characters are given up for the dots, so a cut message is exactly kMaxProblemLength
    // long.
    if (msg.size() > kMaxProblemLength) msg = msg.substr(0, kMaxProblemLength - 3) + "...";
    Log::Error(msg);
    if (problems) problems->push_back(msg);
  };
  auto problem = [&](const std::string& what) {
    // Counting goes on past the limit so the closing line has the total: 25 bad lines give 20
    // messages, then "5 more problems not shown (25 in all)".
    if (++count <= kMaxProblemsLogged) report(file.filename().string() + " line " + std::to_string(number) + ": " + what);
  };
  // What a problem quotes from the file is kept short; the message says where it is.
  auto quote = [](const std::string& text) { return text.size() > 80 ? text.substr(0, 77) + "..." : text; };
  while (std::getline(in, line)) {
    ++number;
    std::string t = Trim(line);
    // A comment must start its line. In "vsync = on # note" the value is "on # note", which is
    // refused.
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) {
      problem("'" + quote(t) + "' is not 'key = value'; ignored");
      continue;
    }
    // Split at the first '=', so a value may itself contain one.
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
    else if (key == "language")
      ok = ParseLanguage(value, o.language);
    else if (key == "music_volume")
      ok = ParseInt(value, 0, 100, o.musicVolume);
    else if (key == "effects_volume")
      ok = ParseInt(value, 0, 100, o.effectsVolume);
    else if (key == "interface_volume")
      ok = ParseInt(value, 0, 100, o.interfaceVolume);
    else if (key == "render_scale")
      ok = ParseInt(value, 50, 100, o.renderScale);
    else if (key == "ui_scale")
      ok = ParseInt(value, 80, 150, o.uiScale);
    else if (key == "camera_shake")
      ok = ParseBool(value, o.cameraShake);
    else if (key == "captions")
      ok = ParseBool(value, o.captions);
    else if (key == "pause_on_focus_loss")
      ok = ParseBool(value, o.pauseOnFocusLoss);
    else if (!ParseBinding(key, value, o, ok))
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
    << "volume = " << volume << "\n"
    << "# the mixer's groups under it, 0 to 100\n"
    << "music_volume = " << musicVolume << "\n"
    << "effects_volume = " << effectsVolume << "\n"
    << "interface_volume = " << interfaceVolume << "\n"
    << "# the 3D view drawn at this % of the window's pixels and stretched (50 to 100)\n"
    << "render_scale = " << renderScale << "\n"
    << "# size of the play screen's controls in % (80 to 150)\n"
    << "ui_scale = " << uiScale << "\n"
    << "camera_shake = " << (cameraShake ? "true" : "false") << "\n"
    << "pause_on_focus_loss = " << (pauseOnFocusLoss ? "true" : "false") << "\n"
    << "# a short line on screen for each sound cue that tells something\n"
    << "captions = " << (captions ? "on" : "off") << "\n"
    << "# language of the texts (en, es, de); empty: the system's (LANG)\n"
    << "language = " << language << "\n"
    << "# controls: key names as 'a', '1', 'space', 'left shift', 'up', 'f11', or 'none';\n"
    << "# controller buttons as 'a', 'b', 'x', 'y', 'start', 'back', 'left shoulder', 'dpad up', or 'none'\n";
  for (size_t i = 0; i < bindings.size(); ++i) {
    const Controls::Info& info = Controls::info(static_cast<Action>(i));
    s << "key_" << info.id << " = " << KeyName(bindings[i].keys[0]) << "\n"
      << "key_" << info.id << "_alt = " << KeyName(bindings[i].keys[1]) << "\n";
    s << "pad_" << info.id << " = " << PadButtonName(bindings[i].pad) << "\n";
  }
  // Written back as read, after the known keys. Comments the player added are not kept, since Load
  // drops them.
  for (const auto& [k, v] : unknown) s << k << " = " << v << "\n";

  std::error_code ec;
  // The error is not looked at here: if the folder is not there, opening the partial file fails
  // and is reported below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::trunc);
    out << s.str();
    // Text may still sit in the stream's buffer, so it is flushed before the test; otherwise a
    // full disk could go unnoticed until the stream closes. The inner block then closes the file
    // ahead of the rename.
    out.flush();
    if (!out) {
      if (error) *error = "cannot write " + partial.string();
      std::filesystem::remove(partial, ec);
      return false;
    }
  }
  // The partial file is in the same folder, so the rename swaps it in as one step, and a failure
  // up to here leaves the previous options as they were.
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    if (error) *error = "cannot write " + file.string() + ": " + ec.message();
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace gs
