#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gs {

// Base of everything a Handle can point at. The slot/generation pair lets a handle tell
// "still alive" from "destroyed and slot reused" without owning the object.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t handleSlot() const { return slot_; }
  uint32_t handleGeneration() const { return generation_; }
  // True once Destroy has been requested (the object still exists until the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }

 private:
  friend class World;
  friend class HandleTable;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  bool destroyRequested_ = false;
};

// Slot table shared by all live objects of the current world.
class HandleTable {
 public:
  static HandleTable& instance();
  void Register(Object* o);
  void Unregister(Object* o);
  Object* Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= entries_.size()) return nullptr;
    const Entry& e = entries_[slot];
    return e.generation == generation ? e.object : nullptr;
  }
  size_t liveCount() const { return live_; }

 private:
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Entry> entries_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

}  // namespace gs
