#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace gs {

// Headless backend: plays nothing. Recording (the default, for tests) writes every call
// down in order and tracks the looping voices; the headless game runs without it, since its
// log would grow all through play.
class NullAudioBackend : public AudioBackend {
 public:
  explicit NullAudioBackend(bool record = true) : record_(record) {}

  struct Call {
    enum Kind { OneShot, Start, Stop, Volume, Master, Pause, Resume } kind;
    std::string clip;   // OneShot, Start
    float volume = 0;   // OneShot, Start, Volume, Master
    bool loop = false;  // Start
    int voice = 0;      // Start, Stop, Volume
  };

  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
  void StartVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void StopVoice(int voice) override;
  void SetVoiceVolume(int voice, float volume) override;
  void SetMasterVolume(float volume) override;
  void PauseAll() override;
  void ResumeAll() override;

  // The newest calls, at most kMaxCalls (older ones are dropped half a record at a time).
  static constexpr size_t kMaxCalls = 4096;
  const std::vector<Call>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  int count(Call::Kind kind, const std::string& clip = "") const;
  // Looping voices started and not stopped: voice id -> clip name.
  const std::map<int, std::string>& loopsPlaying() const { return loops_; }
  float masterVolume() const { return master_; }
  bool paused() const { return paused_; }

 private:
  void Record(Call call);
  bool record_;
  std::vector<Call> calls_;
  std::map<int, std::string> loops_;
  float master_ = 1;
  bool paused_ = false;
};

}  // namespace gs
