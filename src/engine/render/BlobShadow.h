#pragma once
#include "engine/object/Component.h"
#include "engine/render/ActiveSet.h"

namespace gs {

// A soft dark disc on the ground under a unit or creature: cheap, and it tells the eye
// where a jumping or flying thing is. The disc lies on y = groundHeight below the object,
// shrinks and fades as the object rises and is gone at fadeHeight above the ground.
class BlobShadow : public Component {
 public:
  BlobShadow();
  ~BlobShadow() override;
  float radius = 1.0f;
  float opacity = 0.5f;
  float groundHeight = 0.0f;
  float fadeHeight = 25.0f;

  // Disc radius and opacity for the object's current height (opacity 0: nothing drawn).
  float currentRadius() const;
  float currentOpacity() const;

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<BlobShadow*>& active();
  static size_t made();

 private:
  friend class ActiveSet<BlobShadow>;
  float heightFraction() const;
  int32_t activeSlot_ = -1;
};

}  // namespace gs
