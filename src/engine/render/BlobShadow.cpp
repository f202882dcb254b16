/*
 * Keeps the enabled blob shadows in one shared list and derives a disc's size and opacity from its
 * object's height.
 */
#include "engine/render/BlobShadow.h"

#include "engine/diag/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

namespace gs {

namespace {
ActiveSet<BlobShadow> shadows;
}

GS_RESET_STATICS(BlobShadow) { shadows.Clear(); }

const std::vector<BlobShadow*>& BlobShadow::active() { return shadows.items(); }
size_t BlobShadow::made() { return shadows.members(); }
BlobShadow::BlobShadow() { shadows.Join(); }
BlobShadow::~BlobShadow() { shadows.Leave(); }

void BlobShadow::OnEnable() { shadows.Add(this, activeSlot_); }
void BlobShadow::OnDisable() { shadows.Remove(activeSlot_); }

float BlobShadow::heightFraction() const {
  if (fadeHeight <= 0) return 0;
  // Below the ground (sinking into water, a hole) counts as on it.
  return Mathf::Clamp01((transform().position().y - groundHeight) / fadeHeight);
}

// Radius only halves over the fade while opacity reaches 0: with the defaults, 12.5 above the
// ground gives fraction 0.5, radius 0.75 and opacity 0.25.
float BlobShadow::currentRadius() const { return radius * (1.0f - 0.5f * heightFraction()); }

float BlobShadow::currentOpacity() const { return Mathf::Clamp01(opacity) * (1.0f - heightFraction()); }

}  // namespace gs
