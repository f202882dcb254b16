#include "adapters/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/diag/Log.h"

namespace gs {

std::atomic<SdlMixerBackend*> SdlMixerBackend::instance_{nullptr};
std::atomic<bool> SdlMixerBackend::dummyFallback_{false};

namespace {
std::string& Asked() {
  static std::string asked;
  return asked;
}
}  // namespace

const std::string& SdlMixerBackend::askedDrivers() { return Asked(); }

void SdlMixerBackend::PrepareDriverList() {
  // What the player asked for (SDL_AUDIODRIVER), else every driver SDL has in its own order,
  // leaving out the ones that only run when named (the dummy and the file writer).
  const char* env = std::getenv("SDL_AUDIODRIVER");
  std::string list = env ? env : "";
  if (list.empty())
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
      const std::string d = SDL_GetAudioDriver(i);
      if (d == "dummy" || d == "disk") continue;
      list += (list.empty() ? "" : ",") + d;
    }
  Asked() = list;
  bool named = false;
  for (size_t at = 0; at <= list.size();) {
    const size_t end = std::min(list.find(',', at), list.size());
    named = named || list.compare(at, end - at, "dummy") == 0;
    at = end + 1;
  }
  dummyFallback_ = !named;
  if (!named) list += list.empty() ? "dummy" : ",dummy";
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, list.c_str(), SDL_HINT_OVERRIDE);
}

namespace {

// Sound libraries probing for a device that is not there (ALSA without a card) print
// pages of errors to stderr; the outcome is reported in our own log line instead.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// The default device, or else SDL's dummy driver (which plays silence at the right pace).
// When no driver of the list starts, SDL itself ends on the dummy that PrepareDriverList
// put last; when a driver started but found no device, the dummy replaces it inside the
// running audio subsystem. The dummy's short buffer lets it close quickly. No hint is set
// here: this may run off the main thread, and SDL's hints are not thread-safe.
bool OpenDevice(std::string& error, std::string& dummyError, bool& dummy) {
  QuietStderr quiet;
  dummy = false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = dummyError = SDL_GetError();
    return false;
  }
  const char* current = SDL_GetCurrentAudioDriver();
  const bool fellBack = SdlMixerBackend::dummyIsFallback() && current && std::strcmp(current, "dummy") == 0;
  if (!fellBack && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
  dummy = true;
  if (fellBack) {
    error = "no driver of \"" + SdlMixerBackend::askedDrivers() + "\" started";
  } else {
    error = Mix_GetError();
    SDL_AudioQuit();  // lets go of the driver that found no device
    if (SDL_AudioInit("dummy") != 0) {
      dummyError = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 256) != 0) {
    dummyError = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

int Level(float volume) { return std::clamp(static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }

}  // namespace

SdlMixerBackend::SdlMixerBackend() {
  for (auto& o : owner_) o = 0;
  std::string why, dummyWhy;
  bool dummy = false;
  // No sound card or sound server: the dummy driver keeps every sound path running.
  open_ = OpenDevice(why, dummyWhy, dummy);
  dummy_ = open_ && dummy;
  if (dummy_)
    Log::Info("Audio: no output device (" + why + "); playing into a silent dummy device");
  else if (!open_)
    Log::Error("Audio: no output device (" + why + ") and no dummy device (" + dummyWhy + "); sound is off");
  if (!open_) return;
  const char* d = SDL_GetCurrentAudioDriver();
  driver_ = d ? d : "?";
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  allocated_ = Mix_AllocateChannels(32);
  instance_ = this;
  Mix_ChannelFinished(&SdlMixerBackend::OnChannelFinished);
}

SdlMixerBackend::~SdlMixerBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_ChannelFinished(nullptr);
  instance_ = nullptr;
  for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kMaxChannels)
    if (SdlMixerBackend* self = instance_.load()) self->owner_[channel] = 0;
}

void SdlMixerBackend::Forget(std::unordered_map<const AudioClip*, Converted>::iterator it) {
  Mix_FreeChunk(it->second.chunk);
  chunks_.erase(it);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip || clip->samples.empty() || clip->channels <= 0 || clip->sampleRate <= 0) return nullptr;
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) {
    if (it->second.clip.lock() == clip) return it->second.chunk;
    Forget(it);  // a new clip at a freed clip's address
  }
  // Drop conversions of clips that are gone, unless a channel is still playing them.
  for (auto i = chunks_.begin(); i != chunks_.end();) {
    bool inUse = false;
    for (int ch = 0; ch < allocated_ && !inUse; ++ch) inUse = Mix_Playing(ch) && Mix_GetChunk(ch) == i->second.chunk;
    if (i->second.clip.expired() && !inUse) {
      auto dead = i++;
      Forget(dead);
    } else {
      ++i;
    }
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    Log::Error("Audio: cannot convert clip " + clip->name + ": " + SDL_GetError());
    return nullptr;
  }
  Converted c;
  c.clip = clip;
  const size_t bytes = clip->samples.size() * sizeof(int16_t);
  c.pcm.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(c.pcm.data(), clip->samples.data(), bytes);
  cvt.len = static_cast<int>(bytes);
  cvt.buf = c.pcm.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("Audio: cannot convert clip " + clip->name + ": " + SDL_GetError());
    return nullptr;
  }
  c.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
  if (!c.chunk) return nullptr;
  Mix_Chunk* chunk = c.chunk;
  chunks_.emplace(clip.get(), std::move(c));
  return chunk;
}

void SdlMixerBackend::Prepare(const std::shared_ptr<const AudioClip>& clip) {
  if (open_) ChunkFor(clip);
}

int SdlMixerBackend::Play(Mix_Chunk* chunk, bool loop, float volume, int owner) {
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 && allocated_ < kMaxChannels) {
    allocated_ = Mix_AllocateChannels(std::min(kMaxChannels, allocated_ * 2));
    ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (ch < 0 || ch >= kMaxChannels) return -1;  // every channel busy: this sound is dropped
  owner_[ch] = owner;
  Mix_Volume(ch, Level(volume));
  return ch;
}

void SdlMixerBackend::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!open_) return;
  if (Mix_Chunk* chunk = ChunkFor(clip)) Play(chunk, false, volume, -1);
}

int SdlMixerBackend::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  for (int ch = 0; ch < kMaxChannels; ++ch)
    if (owner_[ch] == voice) return ch;
  return -1;
}

void SdlMixerBackend::StartVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!open_ || voice <= 0) return;
  StopVoice(voice);
  if (Mix_Chunk* chunk = ChunkFor(clip)) Play(chunk, loop, volume, voice);
}

void SdlMixerBackend::StopVoice(int voice) {
  const int ch = ChannelOf(voice);
  if (ch < 0) return;
  owner_[ch] = 0;
  Mix_HaltChannel(ch);
}

void SdlMixerBackend::SetVoiceVolume(int voice, float volume) {
  if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, Level(volume));
}

void SdlMixerBackend::SetMasterVolume(float volume) {
  if (open_) Mix_MasterVolume(Level(volume));
}

void SdlMixerBackend::PauseAll() {
  if (open_) Mix_Pause(-1);
}

void SdlMixerBackend::ResumeAll() {
  if (open_) Mix_Resume(-1);
}

bool SdlMixerBackend::IsVoicePlaying(int voice) const {
  const int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch);
}

int SdlMixerBackend::playingCount() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace gs
