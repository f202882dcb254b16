#pragma once
#include <string>

#include "engine/math/Mathf.h"

namespace gs {

// A background load reports 0..0.9 while it builds; the bars show that as 0..1.
inline float LoadFraction(float progress) { return Mathf::Clamp(progress / 0.9f, 0.0f, 1.0f); }

// The whole part of the fraction in percent, followed by "%" (never above "100%").
inline std::string LoadPercentText(float progress) {
  return std::to_string(static_cast<int>(LoadFraction(progress) * 100.0f + 1e-4f)) + "%";
}

}  // namespace gs
