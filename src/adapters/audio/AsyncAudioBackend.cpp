/*
 * Opens the real audio backend on its own thread and queues the calls made until it is ready. The
 * first call to find it open joins the thread, replays the queue in order and then goes through
 * directly, as do later ones. The queue has no lock, so calls must come from one thread.
 */
#include "adapters/audio/AsyncAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"

namespace gs {

AsyncAudioBackend::AsyncAudioBackend(Opener open) {
  opener_ = std::thread([this, open = std::move(open)] {
    backend_ = open ? open() : nullptr;
    // A missing opener or a failed open ends in a silent backend, so callers never get null once
    // the thread is joined.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>(false);
    opened_.store(true, std::memory_order_release);
  });
}

AsyncAudioBackend::~AsyncAudioBackend() {
  // A std::thread destroyed while joinable ends the program, and this one still writes members.
  // Calls still queued are dropped.
  if (opener_.joinable()) opener_.join();
}

AudioBackend* AsyncAudioBackend::backend(bool wait) {
  if (opener_.joinable()) {
    if (!wait && !opened_.load(std::memory_order_acquire)) return nullptr;
    // Joining also marks the switch: from here on the thread is not joinable and this block is
    // skipped. The replay comes before the current call, so a queued StartVoice(3) runs ahead of
    // the StopVoice(3) that found the backend open.
    opener_.join();
    // The calls made meanwhile, in the order they were made.
    std::vector<Call> calls;
    calls.swap(pending_);
    for (Call& c : calls) c(*backend_);
  }
  return backend_.get();
}

void AsyncAudioBackend::Queue(Call call) { pending_.push_back(std::move(call)); }

void AsyncAudioBackend::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
  if (AudioBackend* b = backend()) return b->PlayOneShot(std::move(clip), volume);
  // The captured shared_ptr keeps the clip alive until the replay.
  Queue([clip = std::move(clip), volume](AudioBackend& b) { b.PlayOneShot(clip, volume); });
}

void AsyncAudioBackend::StartVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (AudioBackend* b = backend()) return b->StartVoice(voice, std::move(clip), volume, loop);
  Queue([voice, clip = std::move(clip), volume, loop](AudioBackend& b) { b.StartVoice(voice, clip, volume, loop); });
}

void AsyncAudioBackend::StopVoice(int voice) {
  if (AudioBackend* b = backend()) return b->StopVoice(voice);
  Queue([voice](AudioBackend& b) { b.StopVoice(voice); });
}

void AsyncAudioBackend::SetVoiceVolume(int voice, float volume) {
  if (AudioBackend* b = backend()) return b->SetVoiceVolume(voice, volume);
  Queue([voice, volume](AudioBackend& b) { b.SetVoiceVolume(voice, volume); });
}

void AsyncAudioBackend::SetMasterVolume(float volume) {
  if (AudioBackend* b = backend()) return b->SetMasterVolume(volume);
  Queue([volume](AudioBackend& b) { b.SetMasterVolume(volume); });
}

void AsyncAudioBackend::PauseAll() {
  if (AudioBackend* b = backend()) return b->PauseAll();
  Queue([](AudioBackend& b) { b.PauseAll(); });
}

void AsyncAudioBackend::ResumeAll() {
  if (AudioBackend* b = backend()) return b->ResumeAll();
  Queue([](AudioBackend& b) { b.ResumeAll(); });
}

}  // namespace gs
