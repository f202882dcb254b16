#pragma once
#include <algorithm>

namespace gs {

// Lists of things switched on and off in play (renderers, canvases, colliders) keep room for
// every member that exists, switched on or not, so switching one on never grows the list
// (making one may). Grows at least twofold, so making many costs few reallocations.
template <class List>
void KeepRoom(List& list, decltype(list.capacity()) members) {
  using N = decltype(list.capacity());
  if (list.capacity() < members) list.reserve(std::max(members, static_cast<N>(list.capacity() * 2)));
}

}  // namespace gs
