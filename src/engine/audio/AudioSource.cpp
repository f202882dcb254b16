/*
 * Starts, stops and times a sound for its object, sending it to the current audio system when
 * there is one. Progress comes from the start time and the clip length, not from the mixer. voice_
 * ties the methods together: 0 means nothing is started, -1 a clip running without an audio
 * system, and a positive value a voice that Stop can end.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/diag/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

namespace gs {

void AudioSource::setVolume(float v) {
  volume_ = std::isfinite(v) ? Mathf::Clamp01(v) : 0.0f;
  if (voice_ && AudioSystem::current()) AudioSystem::current()->SetVoiceVolume(voice_, effectiveVolume());
}

void AudioSource::setMute(bool m) {
  mute_ = m;
  // Goes through setVolume to re-level a running voice; volume_ itself is kept, so unmuting
  // restores it.
  setVolume(volume_);
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Info(std::string("AudioSource on '") + gameObject()->name() + "' is disabled; " + what + " ignored");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  Stop();
  if (!clip) return;
  playing_ = clip;
  playingLoop_ = loop;
  startedAt_ = Time::state().unscaledTime;
  AudioSystem* audio = AudioSystem::current();
  // Without an audio system the source still keeps time, so game logic behaves the same.
  voice_ = audio ? audio->StartVoice(clip, effectiveVolume(), loop, group) : -1;
}

void AudioSource::Stop() {
  if (!voice_) return;
  // isPlaying() has to be read before voice_ and playing_ are cleared, as it would be false
  // afterwards.
  if (voice_ > 0 && AudioSystem::current()) AudioSystem::current()->StopVoice(voice_, isPlaying());
  voice_ = 0;
  playing_.reset();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
  if (!c || !CanPlay("PlayOneShot")) return;
  if (AudioSystem* audio = AudioSystem::current()) audio->PlayOneShot(std::move(c), effectiveVolume() * volumeScale, group);
}

bool AudioSource::isPlaying() const {
  if (!voice_ || !playing_) return false;
  // A non-looping clip that has run out keeps its voice_ until Stop, so the clock decides here.
  return playingLoop_ || Time::state().unscaledTime - startedAt_ < playing_->length();
}

float AudioSource::time() const {
  if (!isPlaying()) return 0;
  double t = Time::state().unscaledTime - startedAt_;
  double len = playing_->length();
  return static_cast<float>(playingLoop_ && len > 0 ? std::fmod(t, len) : t);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace gs
