#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/KeepRoom.h"

namespace gs {

// Flat list of the live, enabled components of one kind, kept by their OnEnable and
// OnDisable, so the renderer walks an array instead of the object tree. Removal swaps
// with the last entry; order is not meaningful.
template <class T>
class ActiveSet {
 public:
  void Add(T* item, int32_t& slot) {
    if (slot >= 0) return;
    slot = static_cast<int32_t>(items_.size());
    items_.push_back(item);
  }
  void Remove(int32_t& slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(items_.size())) {
      slot = -1;
      return;
    }
    T* last = items_.back();
    items_[static_cast<size_t>(slot)] = last;
    last->activeSlot_ = slot;
    items_.pop_back();
    slot = -1;
  }
  // Members count themselves when made and when gone, and the list keeps room for all of them.
  void Join() { KeepRoom(items_, ++members_); }
  void Leave() {
    if (members_ > 0) --members_;
  }
  void Clear() {
    items_.clear();
    members_ = 0;
  }
  const std::vector<T*>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  size_t members() const { return members_; }

 private:
  std::vector<T*> items_;
  size_t members_ = 0;
};

}  // namespace gs
