#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include <cmath>

#include "engine/audio/NullAudioBackend.h"
#include "engine/math/Mathf.h"

namespace gs {

AudioSystem* AudioSystem::current_ = nullptr;

static float Level(float v) { return std::isfinite(v) ? Mathf::Clamp01(v) : 0.0f; }

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
  current_ = this;
  voices_.reserve(64);
}

AudioSystem::~AudioSystem() {
  if (current_ == this) current_ = nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  backend_ = std::move(backend);
  backend_->SetMasterVolume(master_);
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->second.loop) {
      it = voices_.erase(it);
      continue;
    }
    backend_->StartVoice(it->first, it->second.clip, Heard(it->second), true);
    ++it;
  }
  if (paused_) backend_->PauseAll();
}

void AudioSystem::SetMasterVolume(float v) {
  master_ = Level(v);
  backend_->SetMasterVolume(master_);
}

float AudioSystem::groupVolume(AudioGroup g) const {
  return g < AudioGroup::Count ? groups_[static_cast<size_t>(g)] : 1.0f;
}

void AudioSystem::SetGroupVolume(AudioGroup g, float v) {
  if (g >= AudioGroup::Count) return;
  groups_[static_cast<size_t>(g)] = Level(v);
  for (auto& [id, voice] : voices_)
    if (voice.group == g) backend_->SetVoiceVolume(id, Heard(voice));
}

std::vector<std::pair<int, AudioSystem::Voice>>::iterator AudioSystem::Find(int voice) {
  auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                             [](const std::pair<int, Voice>& v, int id) { return v.first < id; });
  return it != voices_.end() && it->first == voice ? it : voices_.end();
}

int AudioSystem::StartVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop, AudioGroup group) {
  if (!clip) return 0;
  int id = nextVoice_++;
  voices_.push_back({id, {clip, Level(volume), loop, group}});
  backend_->StartVoice(id, std::move(clip), Heard(voices_.back().second), loop);
  return id;
}

void AudioSystem::StopVoice(int voice, bool audible) {
  auto it = Find(voice);
  if (it == voices_.end()) return;
  voices_.erase(it);
  if (audible) backend_->StopVoice(voice);
}

void AudioSystem::SetVoiceVolume(int voice, float volume) {
  auto it = Find(voice);
  if (it == voices_.end()) return;
  it->second.volume = Level(volume);
  backend_->SetVoiceVolume(voice, Heard(it->second));
}

void AudioSystem::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, AudioGroup group) {
  if (clip) backend_->PlayOneShot(std::move(clip), Level(volume) * groupVolume(group));
}

void AudioSystem::OnBackground() {
  if (paused_) return;
  paused_ = true;
  backend_->PauseAll();
}

void AudioSystem::OnForeground() {
  if (!paused_) return;
  paused_ = false;
  backend_->ResumeAll();
}

}  // namespace gs
