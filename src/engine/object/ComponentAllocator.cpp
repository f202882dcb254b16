/*
 * Serves both calls from one SlabPool, built on first use and therefore ready even during static
 * initialization.
 */
#include "engine/object/ComponentAllocator.h"

#include "engine/object/SlabPool.h"

namespace gs {

namespace {
SlabPool& components() {
  static SlabPool p;
  return p;
}
}  // namespace

void* ComponentAllocator::Allocate(std::size_t size) { return components().Allocate(size); }
void ComponentAllocator::Free(void* p, std::size_t size) { components().Free(p, size); }

}  // namespace gs
