/*
 * Gives each off-screen image an id at construction and keeps an id-to-object table, under one
 * mutex, through which Find turns the id back into the object.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

namespace gs {

namespace {
std::atomic<uint32_t> nextId{1};
std::mutex registryMutex;
std::unordered_map<uint64_t, RenderTexture*>& registry() {
  static std::unordered_map<uint64_t, RenderTexture*> r;
  return r;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 4096)), height_(std::clamp(height, 1, 4096)), id_(nextId++) {
  std::lock_guard lock(registryMutex);
  registry()[id_] = this;
}

RenderTexture::~RenderTexture() {
  std::lock_guard lock(registryMutex);
  registry().erase(id_);
}

// Records the size only; the renderer's TargetFor compares it with its own copy and reallocates
// there.
void RenderTexture::Resize(int width, int height) {
  width_ = std::clamp(width, 1, 4096);
  height_ = std::clamp(height, 1, 4096);
}

// The pointer is not owning: it is good only until that texture's destructor runs.
RenderTexture* RenderTexture::Find(uint64_t id) {
  std::lock_guard lock(registryMutex);
  auto it = registry().find(id);
  return it == registry().end() ? nullptr : it->second;
}

}  // namespace gs
