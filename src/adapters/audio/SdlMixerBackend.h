#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace gs {

// Sound through SDL_mixer, for the window front end. Opens the default output device;
// when there is none (a server, a CI machine) it opens SDL's dummy driver instead, which
// plays silence at the right pace, and says so in one log line. Opening may take a while
// and is safe off the main thread (see AsyncAudioBackend). Clips are converted once
// to the device format and kept while they live. One SDL_mixer channel per playing sound;
// more channels are added when all are busy.
class SdlMixerBackend : public AudioBackend {
 public:
  SdlMixerBackend();
  // Hands SDL the drivers to try, ending with the dummy unless it was asked for by name, so
  // a machine where none starts still gets sound paths that run. SDL's hints are not
  // thread-safe: call this on the main thread before a backend opens on another.
  static void PrepareDriverList();
  // The dummy at the end of the list is ours (not asked for), and what was asked for.
  static bool dummyIsFallback() { return dummyFallback_; }
  static const std::string& askedDrivers();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // False only when not even the dummy device opened; every call is then ignored.
  bool open() const { return open_; }
  const std::string& driver() const { return driver_; }
  bool usingDummy() const { return dummy_; }

  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
  void StartVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void StopVoice(int voice) override;
  void SetVoiceVolume(int voice, float volume) override;
  void SetMasterVolume(float volume) override;
  void PauseAll() override;
  void ResumeAll() override;

  // Converts the clip to the device's format now rather than at its first play.
  void Prepare(const std::shared_ptr<const AudioClip>& clip);

  // The voice is still sounding (false once it ended by itself or was stopped).
  bool IsVoicePlaying(int voice) const;
  int playingCount() const;
  size_t convertedClips() const { return chunks_.size(); }

 private:
  static constexpr int kMaxChannels = 64;
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    std::vector<uint8_t> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  int Play(Mix_Chunk* chunk, bool loop, float volume, int owner);
  void Forget(std::unordered_map<const AudioClip*, Converted>::iterator it);
  static void OnChannelFinished(int channel);
  // The channel playing the voice, or -1 once it ended or was stopped.
  int ChannelOf(int voice) const;

  bool open_ = false, dummy_ = false;
  std::string driver_;
  int frequency_ = 0, channels_ = 0;
  uint16_t format_ = 0;
  int allocated_ = 0;
  std::unordered_map<const AudioClip*, Converted> chunks_;
  // Which voice each channel plays (0 none, -1 a one-shot); cleared from the mixer thread
  // when a sound ends. A voice is found by its channel, so starting one allocates nothing
  // and a voice that ended by itself leaves nothing behind.
  std::atomic<int> owner_[kMaxChannels];
  static std::atomic<SdlMixerBackend*> instance_;
  static std::atomic<bool> dummyFallback_;
};

}  // namespace gs
