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
    // A slot freed by an earlier unsubscribe is reused: objects switched on and off subscribe
    // all through play, and must not allocate once the list has grown.
    if (count_ < subs_.size())
      subs_[count_] = {++nextId_, std::move(fn), true};
    else
      subs_.push_back({++nextId_, std::move(fn), true});
    ++count_;
    return {nextId_};
  }
  void Unsubscribe(EventToken t) {
    for (size_t i = 0; i < count_; ++i)
      if (Sub& s = subs_[i]; s.id == t.id && s.alive) {
        s.alive = false;
        dirty_ = true;
      }
    Compact();
  }
  void Raise(Args... args) {
    ++raising_;
    const size_t n = count_;
    // std::deque keeps elements in place on push_back, and slots at or past n are not
    // called, so a handler may subscribe safely.
    for (size_t i = 0; i < n; ++i)
      if (subs_[i].alive) subs_[i].fn(args...);
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Raise(args...); }
  void Clear() {
    for (size_t i = 0; i < count_; ++i) subs_[i].alive = false;
    dirty_ = true;
    Compact();
  }
  size_t subscriberCount() const {
    size_t n = 0;
    for (size_t i = 0; i < count_; ++i) n += subs_[i].alive ? 1 : 0;
    return n;
  }

 private:
  struct Sub {
    uint64_t id = 0;
    std::function<void(Args...)> fn;
    bool alive = false;
  };
  // In place, keeping the order; the freed slots stay for later subscribers, their
  // functions (and what those hold) released now.
  void Compact() {
    if (raising_ || !dirty_) return;
    size_t kept = 0;
    for (size_t i = 0; i < count_; ++i)
      if (subs_[i].alive) {
        if (i != kept) subs_[kept] = std::move(subs_[i]);
        ++kept;
      }
    for (size_t i = kept; i < count_; ++i) subs_[i] = Sub{};
    count_ = kept;
    dirty_ = false;
  }
  std::deque<Sub> subs_;  // [0, count_) in use
  size_t count_ = 0;
  uint64_t nextId_ = 0;
  int raising_ = 0;
  bool dirty_ = false;
};

}  // namespace gs
