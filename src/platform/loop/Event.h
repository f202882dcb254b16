#pragma once
#include <cstdint>
#include <deque>
#include <functional>

namespace gs {

struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Multicast event. Raising with no subscribers does nothing. Subscribing during a raise
// takes effect from the next raise; unsubscribing during a raise (even oneself) is safe and
// the removed handler is not called again.
template <class... Args>
class Event {
 public:
  EventToken Subscribe(std::function<void(Args...)> fn) {
    subs_.push_back({++nextId_, std::move(fn), true});
    return {nextId_};
  }
  void Unsubscribe(EventToken t) {
    for (auto& s : subs_)
      if (s.id == t.id && s.alive) {
        s.alive = false;
        dirty_ = true;
      }
    Compact();
  }
  void Raise(Args... args) {
    ++raising_;
    const size_t n = subs_.size();
    // std::deque keeps elements in place on push_back, so a handler may subscribe safely.
    for (size_t i = 0; i < n; ++i)
      if (subs_[i].alive) subs_[i].fn(args...);
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Raise(args...); }
  void Clear() {
    for (auto& s : subs_) s.alive = false;
    dirty_ = true;
    Compact();
  }
  size_t subscriberCount() const {
    size_t n = 0;
    for (auto& s : subs_) n += s.alive ? 1 : 0;
    return n;
  }

 private:
  struct Sub {
    uint64_t id;
    std::function<void(Args...)> fn;
    bool alive;
  };
  void Compact() {
    if (raising_ || !dirty_) return;
    std::deque<Sub> kept;
    for (auto& s : subs_)
      if (s.alive) kept.push_back(std::move(s));
    subs_.swap(kept);
    dirty_ = false;
  }
  std::deque<Sub> subs_;
  uint64_t nextId_ = 0;
  int raising_ = 0;
  bool dirty_ = false;
};

}  // namespace gs
