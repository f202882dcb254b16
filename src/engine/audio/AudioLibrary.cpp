#include "engine/audio/AudioLibrary.h"

#include <array>
#include <mutex>
#include <string>

#include "engine/diag/Log.h"

namespace gs {

namespace {
// Clips are pure functions of their Sound, so one cache serves every App in the process.
std::array<std::shared_ptr<const AudioClip>, static_cast<size_t>(Sound::Count)>& cache() {
  static std::array<std::shared_ptr<const AudioClip>, static_cast<size_t>(Sound::Count)> c;
  return c;
}
}  // namespace

// The window makes every clip on its audio thread while the main thread may already ask
// for one: a lookup waits for at most the clip being made.
std::mutex& cacheMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<const AudioClip> AudioLibrary::Get(Sound s) {
  if (s >= Sound::Count) return nullptr;
  std::lock_guard<std::mutex> lock(cacheMutex());
  auto& slot = cache()[static_cast<size_t>(s)];
  if (!slot) {
    auto clip = std::make_shared<const AudioClip>(Synthesize(s));
    clip->PrepareEnvelope();  // the limiter reads it as the clip plays
    slot = std::move(clip);
  }
  return slot;
}

std::shared_ptr<const AudioClip> AudioLibrary::Get(std::string_view name) {
  Sound s;
  if (!SoundFromName(name, s)) {
    Log::Error("No sound named '" + std::string(name) + "'");
    return nullptr;
  }
  return Get(s);
}

}  // namespace gs
