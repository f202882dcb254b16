/*
 * Limits a group's alpha to 0..1, storing 0 for NaN or infinity.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace gs {

void CanvasGroup::setAlpha(float a) { alpha_ = std::isfinite(a) ? Mathf::Clamp01(a) : 0.0f; }

}  // namespace gs
