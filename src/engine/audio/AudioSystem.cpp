#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include <cmath>

#include "engine/audio/NullAudioBackend.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"

namespace gs {

AudioSystem* AudioSystem::current_ = nullptr;

static float Level(float v) { return std::isfinite(v) ? Mathf::Clamp01(v) : 0.0f; }

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
  current_ = this;
  voices_.reserve(64);
  oneShots_.reserve(64);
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
    it->second.sent = Unlimited(it->second) * bus_;
    backend_->StartVoice(it->first, it->second.clip, it->second.sent, true);
    ++it;
  }
  if (paused_) backend_->PauseAll();
}

void AudioSystem::SetMasterVolume(float v) {
  master_ = Level(v);
  backend_->SetMasterVolume(master_);
}

std::vector<std::pair<int, AudioSystem::Voice>>::iterator AudioSystem::Find(int voice) {
  auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                             [](const std::pair<int, Voice>& v, int id) { return v.first < id; });
  return it != voices_.end() && it->first == voice ? it : voices_.end();
}

float AudioSystem::Unlimited(const Voice& v) const {
  const size_t g = static_cast<size_t>(v.group);
  if (frozen_ && v.loop && v.group != AudioGroup::Music) return 0;
  return v.volume * gain_[g] * volume_[g];
}

float AudioSystem::PeakToCome(const AudioClip& clip, bool loop, double startedAt) {
  if (loop) return clip.peak();
  return clip.peakAfter(static_cast<float>(Time::state().unscaledTime - startedAt));
}

float AudioSystem::Demand() const {
  float sum = 0;
  for (const auto& [id, v] : voices_) sum += Unlimited(v) * PeakToCome(*v.clip, v.loop, v.startedAt);
  return sum;
}

float AudioSystem::FixedSum() const {
  float sum = 0;
  for (const OneShot& o : oneShots_) sum += o.level * PeakToCome(*o.clip, false, o.startedAt);
  return sum;
}

// Lowers the limiter's gain, if need be, so that the voices at that gain and the one-shots
// already sounding (which keep their level) stay under the ceiling with `extra` more
// unlimited demand added. When the one-shots alone fill the room, the rest falls silent
// until they have played out.
void AudioSystem::Limit(float extra) {
  const float voices = Demand() + extra;
  const float room = std::max(ceiling - FixedSum(), 0.0f);
  if (voices * bus_ > room) {
    bus_ = voices > 0 ? room / voices : 1.0f;
    Relevel(false);
  }
}

float AudioSystem::outputPeak() const { return Demand() * bus_ + FixedSum(); }

float AudioSystem::voiceLevel(int voice) const {
  for (const auto& [id, v] : voices_)
    if (id == voice) return v.sent < 0 ? 0.0f : v.sent;
  return 0;
}

// Gives the backend every voice's level that moved (all of them when forced).
void AudioSystem::Relevel(bool force) {
  for (auto& [id, v] : voices_) {
    const float level = Unlimited(v) * bus_;
    // Small steps wait, except the last one home once the limiter lets go, and silence.
    const bool small = std::fabs(level - v.sent) < 0.002f && bus_ < 1.0f && level > 0;
    if (!force && (level == v.sent || small)) continue;
    v.sent = level;
    backend_->SetVoiceVolume(id, level);
  }
}

// One-shots that have played out are forgotten; they have left the mix.
void AudioSystem::Prune() {
  const double now = Time::state().unscaledTime;
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [now](const std::pair<int, Voice>& v) { return !v.second.loop && v.second.endsAt <= now; }),
                voices_.end());
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [now](const OneShot& o) { return o.endsAt <= now; }),
                  oneShots_.end());
}

int AudioSystem::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop, AudioGroup group) {
  if (!clip) return 0;
  Prune();
  const int id = nextVoice_++;
  const double now = Time::state().unscaledTime;
  Voice v{clip, Level(volume), loop, group, loop ? 0.0 : now + clip->length(), -1, now};
  voices_.push_back({id, v});
  // The new voice must not take the sum over the ceiling: the gain drops before it sounds.
  Limit(0);
  Voice& added = voices_.back().second;
  added.sent = Unlimited(added) * bus_;
  backend_->StartVoice(id, std::move(clip), added.sent, loop);
  return id;
}

int AudioSystem::StartVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop, AudioGroup group) {
  return Start(std::move(clip), volume, loop, group);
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
  Limit(0);
  it->second.sent = Unlimited(it->second) * bus_;
  backend_->SetVoiceVolume(voice, it->second.sent);
}

void AudioSystem::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, AudioGroup group) {
  if (!clip) return;
  Prune();
  const size_t g = static_cast<size_t>(group);
  const float unlimited = Level(volume) * gain_[g] * volume_[g];
  Limit(unlimited * clip->peak());
  const float level = unlimited * bus_;
  // Played through as it started: it counts in the sum until it has played out.
  const double now = Time::state().unscaledTime;
  if (oneShots_.size() < oneShots_.capacity()) oneShots_.push_back({clip, level, now, now + clip->length()});
  backend_->PlayOneShot(std::move(clip), level);
}

void AudioSystem::SetGroupVolume(AudioGroup g, float v) {
  if (g >= AudioGroup::Count) return;
  volume_[static_cast<size_t>(g)] = Level(v);
  Relevel(false);
}

void AudioSystem::SetGroupGain(AudioGroup g, float gain) {
  if (g >= AudioGroup::Count) return;
  gain_[static_cast<size_t>(g)] = Level(gain);
  Relevel(false);
}

void AudioSystem::EndFrame() {
  Prune();
  const bool frozen = Time::state().timeScale == 0;
  bool changed = frozen != frozen_;
  frozen_ = frozen;
  // Release: the gain climbs back toward what the sounds now playing allow.
  const float demand = Demand();
  const float room = std::max(ceiling - FixedSum(), 0.0f);
  const float allowed = demand > room ? room / demand : 1.0f;
  if (allowed < bus_) {
    bus_ = allowed;
    changed = true;
  } else if (bus_ < allowed) {
    const float step = Time::state().unscaledDeltaTime / std::max(limiterRelease, 0.01f);
    bus_ = std::min(allowed, bus_ + step);
    changed = true;
  }
  if (changed) Relevel(false);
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
