#include "engine/object/Object.h"

namespace gs {

Object::Object() { HandleTable::instance().Register(this); }
Object::~Object() { HandleTable::instance().Unregister(this); }

HandleTable& HandleTable::instance() {
  static HandleTable table;
  return table;
}

void HandleTable::Register(Object* o) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries_.size());
    entries_.push_back({});
    // Room for every slot to be freed at once, so releasing objects never allocates.
    if (free_.capacity() < entries_.capacity()) free_.reserve(entries_.capacity());
  }
  entries_[slot].object = o;
  o->slot_ = slot;
  o->generation_ = entries_[slot].generation;
  ++live_;
}

void HandleTable::Unregister(Object* o) {
  Entry& e = entries_[o->slot_];
  if (e.object != o) return;
  e.object = nullptr;
  ++e.generation;  // every outstanding handle to this slot now reads as empty
  free_.push_back(o->slot_);
  --live_;
}

}  // namespace gs
