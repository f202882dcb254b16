/*
 * Clamps each side to 1 to 4096 pixels and draws ids from an atomic counter.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

namespace gs {

namespace {
std::atomic<uint32_t> nextId{1};
}

RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 4096)), height_(std::clamp(height, 1, 4096)), id_(nextId++) {}

}  // namespace gs
