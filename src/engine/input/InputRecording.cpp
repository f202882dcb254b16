/*
 * Turns a recorded run into lines of text and back. Save writes the text that Write builds, and
 * Load hands a file's text to Parse; both report problems through an error string. EventLine and
 * ParseEvent are the two halves of one event format, so a change to either needs the matching
 * change in the other. Write merges events, frame times and sizes by frame, and Parse sorts the
 * lines back into those three lists. Frame numbers must never go down, because FrameTimeOf and
 * Write walk the lists forwards.
 */
#include "engine/input/InputRecording.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/file/ReadReal.h"

namespace gs {

namespace {

using DE = InputSystem::DeviceEvent;

std::string Num(double v, int digits) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}
std::string F(float v) { return Num(v, 9); }  // nine digits give a float back exactly
// Seventeen digits do the same for a double: 0.1 is written as 0.10000000000000001.
std::string D(double v) { return Num(v, 17); }

// Key names may hold spaces ("left shift"); on a line they are joined with '_'.
std::string Word(std::string_view name) {
  std::string s(name);
  // ParseEvent turns each '_' back into a space, so a key name must not contain '_' itself.
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}

// ParseEvent does not accept "stationary"; OnTouch drops that phase before it reaches the queue.
const char* PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  return "began";
}

// Two digits per byte keep typed text a single word even when it holds spaces or line breaks: "A
// b" becomes "412062".
std::string Hex(const std::string& s) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // The bytes must be unsigned: a negative char would shift to a negative index into the digits.
  for (unsigned char c : s) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Gives the line without its frame number, which Write puts in front. The order of the words is
// the one ParseEvent reads by position.
std::string EventLine(const DE& e) {
  const char* ud = e.down ? "down" : "up";
  switch (e.type) {
    case DE::KeyEv: return "key " + Word(KeyName(static_cast<Key>(e.a))) + " " + ud;
    case DE::MouseMove: return "mouse " + F(e.p.x) + " " + F(e.p.y);
    case DE::MouseButton: return "button " + std::to_string(e.a) + " " + ud;
    case DE::Wheel: return "wheel " + F(e.f);
    case DE::TouchEv:
      return "touch " + std::to_string(e.a) + " " + PhaseName(e.phase) + " " + F(e.p.x) + " " + F(e.p.y);
    case DE::PadAdded: return "pad-added " + std::to_string(e.a);
    case DE::PadRemoved: return "pad-removed " + std::to_string(e.a);
    case DE::PadAxisEv: return "pad-axis " + std::to_string(e.a) + " " + std::to_string(e.b) + " " + F(e.f);
    case DE::PadButtonEv: return "pad-button " + std::to_string(e.a) + " " + std::to_string(e.b) + " " + ud;
    case DE::Text: return "text " + Hex(e.text);
  }
  return "";
}

// Reads one line's words, each check naming what was expected.
struct Line {
  // These are views into the text given to Parse and must not outlive it.
  std::vector<std::string_view> w;
  std::string* error;
  std::string where;

  // Returning false lets a check end an && chain with its message already stored, so the first
  // failing check is the one reported.
  bool Fail(const std::string& what) {
    *error = where + what;
    return false;
  }
  // Has to pass before Int, Real or UpDown look at a word, since they index w without a check of
  // their own.
  bool Count(size_t n) { return w.size() == n || Fail("expected " + std::to_string(n) + " words, found " + std::to_string(w.size())); }
  bool Int(size_t i, long lo, long hi, long& out) {
    const std::string_view s = w[i];
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be consumed, so "12x" fails although from_chars reads 12 from it. A
    // number too large for a long is caught through ec.
    if (ec != std::errc() || p != s.data() + s.size() || out < lo || out > hi)
      return Fail("'" + std::string(s) + "' is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return true;
  }
  // The limits passed in must themselves fit an int, because the cast is not checked.
  bool Int(size_t i, long lo, long hi, int& out) {
    long v = 0;
    if (!Int(i, lo, hi, v)) return false;
    out = static_cast<int>(v);
    return true;
  }
  bool Real(size_t i, double lo, double hi, double& out) {
    const std::string_view s = w[i];
    // The finite check is needed beside the limits: both comparisons are false for a NaN, which
    // would otherwise pass.
    if (!ReadReal(s, out) || !std::isfinite(out) || out < lo || out > hi)
      return Fail("'" + std::string(s) + "' is not a number from " + Num(lo, 6) + " to " + Num(hi, 6));
    return true;
  }
  bool Real(size_t i, double lo, double hi, float& out) {
    double v = 0;
    if (!Real(i, lo, hi, v)) return false;
    out = static_cast<float>(v);
    return true;
  }
  bool UpDown(size_t i, bool& down) {
    // The assignment doubles as the result. Here it yields true; for "up" the stored false is
    // negated, so both words report success.
    if (w[i] == "down") return down = true;
    if (w[i] == "up") return !(down = false);
    return Fail("'" + std::string(w[i]) + "' is neither down nor up");
  }
};

// Counting '\r' as a blank makes files with Windows line ends read the same. "5 key  a down\r"
// gives four words, and a blank line gives none.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
    // Trailing blanks leave j equal to i, which must not add an empty word.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Pointer positions may lie this far from zero in either direction. Just below this limit a float
// still resolves steps of 1/16 pixel.
constexpr double kMaxCoordinate = 1e6;

// Expects at least two words, with the frame number in the first already read by the caller. The
// ranges checked here matter later: InputSystem::Replay queues an event unchecked, and Apply uses
// its key, button and axis numbers as array indexes.
bool ParseEvent(Line& l, DE& e) {
  const std::string_view kind = l.w[1];
  if (kind == "key") {
    if (!l.Count(4)) return false;
    std::string name(l.w[2]);
    for (char& c : name)
      if (c == '_') c = ' ';
    const Key k = KeyFromName(name);
    if (k == Key::None) return l.Fail("'" + std::string(l.w[2]) + "' is not a key");
    e = DE(DE::KeyEv);
    e.a = static_cast<int>(k);
    return l.UpDown(3, e.down);
  }
  if (kind == "mouse") {
    e = DE(DE::MouseMove);
    return l.Count(4) && l.Real(2, -kMaxCoordinate, kMaxCoordinate, e.p.x) && l.Real(3, -kMaxCoordinate, kMaxCoordinate, e.p.y);
  }
  if (kind == "button") {
    e = DE(DE::MouseButton);
    return l.Count(4) && l.Int(2, 0, InputSystem::kMouseButtons - 1, e.a) && l.UpDown(3, e.down);
  }
  if (kind == "wheel") {
    e = DE(DE::Wheel);
    return l.Count(3) && l.Real(2, -1000, 1000, e.f);
  }
  if (kind == "touch") {
    if (!l.Count(6)) return false;
    e = DE(DE::TouchEv);
    const std::string_view ph = l.w[3];
    if (ph == "began") e.phase = TouchPhase::Began;
    else if (ph == "moved") e.phase = TouchPhase::Moved;
    else if (ph == "ended") e.phase = TouchPhase::Ended;
    else if (ph == "canceled") e.phase = TouchPhase::Canceled;
    else return l.Fail("'" + std::string(ph) + "' is not a touch phase");
    // Finger ids may be negative, unlike pad ids: they are compared with other ids, not used as an
    // index.
    return l.Int(2, -1000000, 1000000, e.a) && l.Real(4, -kMaxCoordinate, kMaxCoordinate, e.p.x) &&
           l.Real(5, -kMaxCoordinate, kMaxCoordinate, e.p.y);
  }
  if (kind == "pad-added" || kind == "pad-removed") {
    e = DE(kind == "pad-added" ? DE::PadAdded : DE::PadRemoved);
    return l.Count(3) && l.Int(2, 0, 1000000, e.a);
  }
  if (kind == "pad-axis") {
    e = DE(DE::PadAxisEv);
    // Count is one past the last axis, so the highest number accepted is Count - 1.
    return l.Count(5) && l.Int(2, 0, 1000000, e.a) && l.Int(3, 0, static_cast<long>(PadAxis::Count) - 1, e.b) &&
           l.Real(4, -1, 1, e.f);
  }
  if (kind == "pad-button") {
    e = DE(DE::PadButtonEv);
    return l.Count(5) && l.Int(2, 0, 1000000, e.a) && l.Int(3, 0, static_cast<long>(PadButton::Count) - 1, e.b) &&
           l.UpDown(4, e.down);
  }
  if (kind == "text") {
    e = DE(DE::Text);
    if (!l.Count(3)) return false;
    const std::string_view h = l.w[2];
    // 4096 digits stand for at most 2048 bytes of text in one event.
    if (h.size() % 2 != 0 || h.size() > 4096) return l.Fail("the text is not whole hexadecimal bytes");
    for (size_t i = 0; i < h.size(); i += 2) {
      unsigned v = 0;
      auto [p, ec] = std::from_chars(h.data() + i, h.data() + i + 2, v, 16);
      // Checking the end pointer catches a bad second digit: for "4g" from_chars succeeds with 4
      // but stops one character early.
      if (ec != std::errc() || p != h.data() + i + 2) return l.Fail("the text is not whole hexadecimal bytes");
      e.text += static_cast<char>(v);
    }
    return true;
  }
  return l.Fail("'" + std::string(kind) + "' is not an event");
}

}  // namespace

// An existing key keeps its place in the header and takes the new value; a new one goes to the
// end, so Write gives the settings in the order they were first set.
void InputRecording::Set(const std::string& key, std::string value) {
  for (auto& [k, v] : header)
    if (k == key) {
      v = std::move(value);
      return;
    }
  header.emplace_back(key, std::move(value));
}

// The pointer leads into the header and is good until the header is next changed.
const std::string* InputRecording::Get(std::string_view key) const {
  for (const auto& [k, v] : header)
    if (k == key) return &v;
  return nullptr;
}

// nextTime_ remembers where the last call stopped, so reading frames in order passes over each
// entry once. With entries for frames 3 and 7, asking for 5 skips the first entry and returns the
// usual frameTime; asking for 7 then finds the second at once.
double InputRecording::FrameTimeOf(long frame) {
  // Starts over when the caller goes back or the list has become shorter. After a read of frame 7,
  // asking for 2 sees that the skipped entry 3 is not before 2 and searches again from the front.
  if (nextTime_ > 0 && (nextTime_ > frameTimes.size() || frameTimes[nextTime_ - 1].frame >= frame)) nextTime_ = 0;
  while (nextTime_ < frameTimes.size() && frameTimes[nextTime_].frame < frame) ++nextTime_;
  if (nextTime_ < frameTimes.size() && frameTimes[nextTime_].frame == frame) return frameTimes[nextTime_].seconds;
  return frameTime;
}

std::string InputRecording::Write() const {
  std::ostringstream o;
  o << kMagic << " " << kVersion << "\n";
  for (const auto& [k, v] : header) o << k << " " << v << "\n";
  o << "frame-time " << D(frameTime) << "\n";
  // Must stay the last setting written, since Parse takes what follows it as events.
  o << "frames " << frames << "\n";
  // The three lists merged by frame; within a frame the events keep their queue order.
  size_t e = 0, t = 0, s = 0;
  // Finds the lowest frame at the head of the three lists. With a size at 0, a dt at 4 and events
  // at 2 and 4, the output runs 0 size, 2 event, 4 dt, 4 event.
  auto next = [&] {
    long f = frames + 1;
    if (s < sizes.size()) f = std::min(f, sizes[s].frame);
    if (t < frameTimes.size()) f = std::min(f, frameTimes[t].frame);
    if (e < events.size()) f = std::min(f, events[e].frame);
    return f;
  };
  while (e < events.size() || t < frameTimes.size() || s < sizes.size()) {
    const long f = next();
    // Within one frame sizes come first, then the dt, then the events.
    for (; s < sizes.size() && sizes[s].frame == f; ++s)
      o << f << " size " << sizes[s].width << " " << sizes[s].height << "\n";
    for (; t < frameTimes.size() && frameTimes[t].frame == f; ++t) o << f << " dt " << D(frameTimes[t].seconds) << "\n";
    for (; e < events.size() && events[e].frame == f; ++e) o << f << " " << EventLine(events[e].event) << "\n";
  }
  return o.str();
}

// Returns nullopt at the first problem, with error set; nothing read up to then is handed out.
std::optional<InputRecording> InputRecording::Parse(std::string_view text, const std::string& name, std::string& error) {
  InputRecording r;
  if (text.size() > kMaxBytes) {
    error = name + ": larger than " + std::to_string(kMaxBytes >> 20) + " MB";
    return std::nullopt;
  }
  bool magic = false, haveFrames = false;
  long lastFrame = 0;
  size_t lineNo = 0, pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(pos, end - pos);
    // On a last line without '\n' this lands one past the end of the text, which also ends the
    // loop.
    pos = end + 1;
    ++lineNo;
    Line l{Split(raw), &error, name + ":" + std::to_string(lineNo) + ": "};
    // Blank lines and comments are skipped after being counted, so the line numbers in messages
    // match the file. They may also stand before the magic line.
    if (l.w.empty() || l.w[0].front() == '#') continue;
    if (!magic) {
      long version = 0;
      // The comma runs Fail for its message, drops its false and returns nullopt.
      if (l.w[0] != kMagic || l.w.size() != 2) return l.Fail("not a replay (the first line must be '" + std::string(kMagic) + " 1')"), std::nullopt;
      if (!l.Int(1, kVersion, kVersion, version)) return std::nullopt;
      magic = true;
      continue;
    }
    // A leading digit marks an event line, so the name of a setting cannot begin with one.
    const char first = l.w[0].front();
    if (first < '0' || first > '9') {
      // The events are checked against r.frames as they are read, so that number has to be final
      // by then.
      if (haveFrames) return l.Fail("settings come before the first event"), std::nullopt;
      if (l.w[0] == "frame-time") {
        if (!l.Count(2) || !l.Real(1, 1e-4, 1.0, r.frameTime)) return std::nullopt;
      } else if (l.w[0] == "frames") {
        if (!l.Count(2) || !l.Int(1, 1, kMaxFrames, r.frames)) return std::nullopt;
        haveFrames = true;
      } else {
        // Leaves room for a value of up to three words.
        if (l.w.size() > 4 || l.w[0].size() > 40) return l.Fail("not a setting"), std::nullopt;
        std::string value;
        // The words are joined with single spaces, so a run of blanks inside a value does not
        // survive. A name on its own gets an empty value.
        for (size_t i = 1; i < l.w.size(); ++i) value += (i > 1 ? " " : "") + std::string(l.w[i]);
        if (r.Get(l.w[0])) return l.Fail("'" + std::string(l.w[0]) + "' is set twice"), std::nullopt;
        r.header.emplace_back(std::string(l.w[0]), value);
      }
      continue;
    }
    if (!haveFrames) return l.Fail("the 'frames' line must come before the events"), std::nullopt;
    if (l.w.size() < 2) return l.Fail("an event needs a kind"), std::nullopt;
    long frame = 0;
    // Frames count from 0: with 600 frames the last one an event may name is 599.
    if (!l.Int(0, 0, r.frames - 1, frame)) return std::nullopt;
    // An equal frame is fine, as many events can share one. The rule spans events, dt and size
    // lines together, which leaves all three lists sorted.
    if (frame < lastFrame) return l.Fail("frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame)), std::nullopt;
    lastFrame = frame;
    if (l.w[1] == "dt") {
      FrameTime ft{frame, 0};
      // A single frame may last 0 to 10 seconds, a wider range than the usual frame-time has.
      if (!l.Count(3) || !l.Real(2, 0.0, 10.0, ft.seconds)) return std::nullopt;
      // Comparing with the last entry is enough, because the frames arrive in order.
      if (!r.frameTimes.empty() && r.frameTimes.back().frame == frame) return l.Fail("a second dt for one frame"), std::nullopt;
      r.frameTimes.push_back(ft);
    } else if (l.w[1] == "size") {
      Size sz{frame, 0, 0};
      if (!l.Count(4) || !l.Int(2, 1, 16384, sz.width) || !l.Int(3, 1, 16384, sz.height)) return std::nullopt;
      r.sizes.push_back(sz);
    } else {
      // The key event is a placeholder that ParseEvent replaces with the kind named on the line.
      Event ev{frame, DE(DE::KeyEv)};
      if (!ParseEvent(l, ev.event)) return std::nullopt;
      r.events.push_back(std::move(ev));
    }
  }
  // Reached with magic unset only if the text held nothing but blank lines and comments; any other
  // first line has already failed.
  if (!magic) {
    error = name + ": empty, not a replay";
    return std::nullopt;
  }
  if (!haveFrames) {
    error = name + ": no 'frames' line";
    return std::nullopt;
  }
  return r;
}

bool InputRecording::Save(const InputRecording& r, const std::string& path, std::string& error) {
  // Written beside the target and renamed over it, so a stopped run never leaves half a file.
  const std::string tmp = path + ".part";
  {
    // Binary mode keeps '\n' as written on each platform.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write '" + tmp + "'";
      return false;
    }
    out << r.Write();
    // Pushes buffered text out so that a failure such as a full disk shows in the check below,
    // before the old file is replaced.
    out.flush();
    if (!out) {
      error = "cannot write '" + tmp + "'";
      return false;
    }
  }
  // The block above has closed the file by now; Windows can refuse to rename one that is still
  // open.
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = "cannot move '" + tmp + "' to '" + path + "': " + ec.message();
    // Reuses ec, so the message above has to be built before this call.
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

std::optional<InputRecording> InputRecording::Load(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "'" + path + "' is not a file";
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(path, ec);
  // The size is checked before memory is set aside for the text.
  if (ec || size > kMaxBytes) {
    error = "'" + path + "' is " + (ec ? "unreadable" : "larger than " + std::to_string(kMaxBytes >> 20) + " MB");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read '" + path + "'";
    return std::nullopt;
  }
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // Trims the text to what was really read, in case the file became shorter after its size was
  // taken.
  text.resize(static_cast<size_t>(in.gcount()));
  return Parse(text, path, error);
}

}  // namespace gs
