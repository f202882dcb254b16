#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;
struct AudioClip;

// A transformation: when switched on, the inner form grows from nothing to full size with
// the transformation sound, then a loop plays; InnerObjDecrease shrinks it away again.
class ObjTransformController : public Component {
 public:
  Handle<GameObject> Innerobj;
  float MaxObjSize = 1.5f;
  std::vector<std::shared_ptr<const AudioClip>> TranformationSounds;  // 0: transformation, 1: loop
  Handle<AudioSource> _as;

  void OnEnable() override;
  void InnerObjDecrease();
  Routine TransCo();
  Routine DecreaseCo();

  bool growing() const { return growing_; }

 private:
  // Plays sound `i` (looping or not); a missing sound is skipped.
  void PlaySound(size_t i, bool loop);
  Coroutine grow_;
  bool growing_ = false;
};

}  // namespace gs
