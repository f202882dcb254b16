#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gs {

// One thing wrong with a content file, located by a JSON pointer ("/" is the whole file).
struct ContentProblem {
  std::string file;     // e.g. "levels.json"
  std::string path;     // e.g. "/careers/0/levels/4/LevelTime"
  std::string message;  // e.g. "must be a positive number"

  // "file: path: message", the form every content report uses.
  std::string text() const { return file + ": " + path + ": " + message; }
};

// Every problem found while loading, in the order found. Loading goes on after a problem so
// that one run reports all of them.
class ContentError {
public:
  void Add(std::string file, std::string path, std::string message) {
    problems_.push_back({std::move(file), std::move(path), std::move(message)});
  }
  void Append(const ContentError& other) {
    problems_.insert(problems_.end(), other.problems_.begin(), other.problems_.end());
  }
  bool empty() const { return problems_.empty(); }
  size_t size() const { return problems_.size(); }
  const std::vector<ContentProblem>& problems() const { return problems_; }
  // True when some problem's text contains the given piece.
  bool Contains(std::string_view piece) const {
    for (const ContentProblem& p : problems_)
      if (p.text().find(piece) != std::string::npos) return true;
    return false;
  }
  // One problem per line.
  std::string ToString() const {
    std::string out;
    for (const ContentProblem& p : problems_) {
      out += p.text();
      out += '\n';
    }
    return out;
  }

private:
  std::vector<ContentProblem> problems_;
};

// A loaded value, or the problems that kept it from loading. Never both: a value is only
// handed out when nothing was wrong.
template <class T>
class Loaded {
public:
  static Loaded Ok(T value) {
    Loaded l;
    l.value_ = std::move(value);
    return l;
  }
  static Loaded Failed(ContentError error) {
    Loaded l;
    l.error_ = std::move(error);
    return l;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Asking a failed load for its value throws std::bad_optional_access.
  const T& value() const& { return value_.value(); }
  T& value() & { return value_.value(); }
  T&& value() && { return std::move(value_.value()); }
  const T* operator->() const { return &value_.value(); }
  const ContentError& error() const { return error_; }

private:
  std::optional<T> value_;
  ContentError error_;
};

}  // namespace gs
