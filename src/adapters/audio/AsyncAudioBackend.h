#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace gs {

// Opens another backend on a thread of its own, so that looking for a sound device (a tenth
// of a second when there is none, as SDL lets go of the drivers it tried) never holds up the
// first frame. Until the device is open every call is kept, in order, and replayed once it
// is; from then on calls go straight through. All calls come from the main thread.
class AsyncAudioBackend : public AudioBackend {
 public:
  using Opener = std::function<std::unique_ptr<AudioBackend>()>;
  explicit AsyncAudioBackend(Opener open);
  ~AsyncAudioBackend() override;
  AsyncAudioBackend(const AsyncAudioBackend&) = delete;
  AsyncAudioBackend& operator=(const AsyncAudioBackend&) = delete;

  // The opened backend, or nullptr while it is still opening (waits for it with `wait`).
  AudioBackend* backend(bool wait = false);
  size_t pendingCalls() const { return pending_.size(); }

  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
  void StartVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void StopVoice(int voice) override;
  void SetVoiceVolume(int voice, float volume) override;
  void SetMasterVolume(float volume) override;
  void PauseAll() override;
  void ResumeAll() override;

 private:
  using Call = std::function<void(AudioBackend&)>;
  void Queue(Call call);

  std::unique_ptr<AudioBackend> backend_;  // written by the opener before `opened_`
  std::atomic<bool> opened_{false};
  std::thread opener_;
  std::vector<Call> pending_;
};

}  // namespace gs
