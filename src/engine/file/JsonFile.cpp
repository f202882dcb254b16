#include "engine/file/JsonFile.h"

#include "engine/file/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <set>

namespace gs {

namespace {

using nlohmann::json;

std::string Escaped(const std::string& key) {
  std::string out;
  out.reserve(key.size());
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

// A lexical pass outside strings; says where the nesting first goes past the bound.
bool WithinDepth(const std::string& text, int maxDepth, std::string& where) {
  int depth = 0, line = 1, column = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    ++column;
    if (c == '\n') {
      ++line;
      column = 0;
    }
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > maxDepth) {
        where = "line " + std::to_string(line) + ", column " + std::to_string(column);
        return false;
      }
    } else if (c == ']' || c == '}') {
      if (depth > 0) --depth;
    }
  }
  return true;
}

}  // namespace

JsonFileRead ReadJsonFile(const std::filesystem::path& path, int maxDepth) {
  JsonFileRead r;
  std::string text, why;
  const RegularFile::Result read = RegularFile::Read(path, kMaxJsonFileBytes, text, why);
  if (read != RegularFile::Result::Ok) {
    if (read == RegularFile::Result::Missing) why = std::strerror(ENOENT);
    r.problems.push_back({"", "cannot be read from " + path.string() + ": " + why});
    return r;
  }
  std::string where;
  if (!WithinDepth(text, maxDepth, where)) {
    r.problems.push_back({"", "nests deeper than " + std::to_string(maxDepth) + " levels at " + where});
    return r;
  }

  // The parser keeps the last of two equal keys without a word; an author who copied a
  // block and forgot to rename a key deserves to hear about it. Each open container keeps
  // only its own step of the pointer, so memory stays linear in the file.
  struct Frame {
    bool object;
    std::string step;  // this container's key or index in its parent, escaped
    std::set<std::string> keys;
    std::string lastKey;
    long index = -1;
  };
  std::vector<Frame> frames;
  std::vector<JsonFileProblem> duplicates;
  auto pointerOf = [&](const std::string& last) {
    std::string p;
    for (size_t i = 1; i < frames.size(); ++i) p += "/" + frames[i].step;
    return p + "/" + last;
  };
  const json::parser_callback_t track = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start: {
        std::string step;
        if (!frames.empty()) {
          Frame& top = frames.back();
          step = top.object ? Escaped(top.lastKey) : std::to_string(++top.index);
        }
        frames.push_back({event == json::parse_event_t::object_start, std::move(step), {}, {}, -1});
        break;
      }
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!frames.empty()) frames.pop_back();
        break;
      case json::parse_event_t::key:
        if (!frames.empty() && parsed.is_string()) {
          Frame& top = frames.back();
          top.lastKey = parsed.get<std::string>();
          if (!top.keys.insert(top.lastKey).second)
            duplicates.push_back({pointerOf(Escaped(top.lastKey)), "appears twice in one object; only the last would count"});
        }
        break;
      case json::parse_event_t::value:
        if (!frames.empty() && !frames.back().object) ++frames.back().index;
        break;
    }
    return true;
  };
  try {
    json doc = json::parse(text, track);
    r.problems = std::move(duplicates);
    r.doc = std::move(doc);
  } catch (const json::exception& e) {
    // The library's text carries the line and column; drop its "[json.exception...] " tag.
    std::string what = e.what();
    if (what.rfind("[json.exception.", 0) == 0 && what.find("] ") != std::string::npos)
      what = what.substr(what.find("] ") + 2);
    r.problems.push_back({"", "is not valid JSON: " + what});
  }
  return r;
}

}  // namespace gs
