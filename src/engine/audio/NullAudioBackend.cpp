/*
 * Plays nothing and, while recording is on, turns each backend call into an entry that can be read
 * back or counted. Starting and stopping voices also maintains a table of running loops, whereas
 * the master volume and paused state are tracked even with recording off.
 */
#include "engine/audio/NullAudioBackend.h"

namespace gs {

static std::string NameOf(const std::shared_ptr<const AudioClip>& c) { return c ? c->name : std::string(); }

void NullAudioBackend::Record(Call call) {
  // Room for the whole record is taken once; a run longer than it keeps its later half, so
  // a long headless run neither grows the record nor allocates for it.
  if (calls_.capacity() < kMaxCalls) calls_.reserve(kMaxCalls);
  // At 4096 entries the oldest 2048 go before the push, leaving 2049, so entries are shifted down
  // only once in 2048 calls.
  if (calls_.size() == kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
  calls_.push_back(std::move(call));
}

void NullAudioBackend::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
  if (record_) Record({Call::OneShot, NameOf(clip), volume, false, 0});
}

void NullAudioBackend::StartVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!record_) return;
  Record({Call::Start, NameOf(clip), volume, loop, voice});
  if (loop) loops_[voice] = NameOf(clip);
}

void NullAudioBackend::StopVoice(int voice) {
  if (!record_) return;
  Record({Call::Stop, "", 0, false, voice});
  // A voice that did not loop was never in the table, and erasing its id does nothing.
  loops_.erase(voice);
}

void NullAudioBackend::SetVoiceVolume(int voice, float volume) {
  if (record_) Record({Call::Volume, "", volume, false, voice});
}

void NullAudioBackend::SetMasterVolume(float volume) {
  master_ = volume;
  if (record_) Record({Call::Master, "", volume, false, 0});
}

void NullAudioBackend::PauseAll() {
  paused_ = true;
  if (record_) Record({Call::Pause, "", 0, false, 0});
}

void NullAudioBackend::ResumeAll() {
  paused_ = false;
  if (record_) Record({Call::Resume, "", 0, false, 0});
}

int NullAudioBackend::count(Call::Kind kind, const std::string& clip) const {
  int n = 0;
  // An empty clip name matches every call of the kind.
  for (const Call& c : calls_) n += (c.kind == kind && (clip.empty() || c.clip == clip)) ? 1 : 0;
  return n;
}

}  // namespace gs
