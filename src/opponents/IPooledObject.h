#pragma once

namespace gs {

// Implemented by pooled objects that reset themselves each time the pool hands them out.
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  virtual void OnObjectSpawn() = 0;
};

}  // namespace gs
