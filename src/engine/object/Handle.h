#pragma once
#include <cstdint>

#include "engine/object/Object.h"

namespace gs {

// Weak, generation-checked reference. Reads as empty once the target is destroyed, so
// "if it still exists" is `if (handle)`.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) {  // NOLINT: implicit on purpose, fields are assigned from raw pointers
    if (p) {
      slot_ = p->handleSlot();
      generation_ = p->handleGeneration();
    }
  }
  template <class U>
  Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}

  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(HandleTable::instance().Resolve(slot_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { slot_ = generation_ = 0; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace gs
