#pragma once
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// A one-shot thrower: when switched on (or on Throw) it launches one pooled projectile from
// each of its spawn points in turn, 0.1 s apart, and then switches itself off.
class ObjectThrower : public Component {
 public:
  std::vector<Handle<GameObject>> _spawnPoint;
  std::string ObjectToThrowName;

  void OnEnable() override;
  void Throw();
  Routine StartFire();

  int thrown() const { return thrown_; }

 private:
  int thrown_ = 0;
};

}  // namespace gs
