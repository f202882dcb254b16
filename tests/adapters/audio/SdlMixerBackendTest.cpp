#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "engine/io/IoSystems.h"
#include "support/TestApp.h"
#include "support/AllocationHook.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "adapters/audio/SdlMixerBackend.h"
#include "engine/object/GameObject.h"

namespace gs {
namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back. The driver list is
// handed to SDL here, on the test's (main) thread, as the window does before its backend
// opens on a thread of its own.
class AudioDriverEnv {
 public:
  explicit AudioDriverEnv(const char* value) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", value, 1);
    SdlMixerBackend::PrepareDriverList();
  }
  ~AudioDriverEnv() {
    if (old_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
  }

 private:
  std::string old_;
};

TEST(SdlMixerBackendTest, WithoutADeviceFallsBackToTheDummyWithOneLogLine) {
  TestApp app;
  AudioDriverEnv env("no-such-driver");
  SdlMixerBackend backend;
  ASSERT_TRUE(backend.open());
  EXPECT_TRUE(backend.usingDummy());
  EXPECT_EQ(backend.driver(), "dummy");
  EXPECT_EQ(app.log().count("Audio:"), 1);
  EXPECT_TRUE(app.log().contains("Audio: no output device"));
  backend.PlayOneShot(AudioLibrary::Get(Sound::Click), 1.0f);  // still plays, silently
  EXPECT_EQ(backend.playingCount(), 1);
}

// SDL's hints are not thread-safe: the list is handed over on the main thread, and the
// backend, opened on a thread of its own as the window opens it, touches no hint.
TEST(SdlMixerBackendTest, OpenedOnAnotherThreadItFallsBackWithoutTouchingAHint) {
  TestApp app;
  AudioDriverEnv env("no-such-driver");
  const std::string list = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  EXPECT_EQ(list, "no-such-driver,dummy");
  bool open = false, dummy = false;
  std::thread worker([&] {
    {
      SdlMixerBackend backend;
      open = backend.open();
      dummy = backend.usingDummy();
    }
    SDL_TLSCleanup();  // as the window's opener does: SDL's per-thread error text goes with it
  });
  worker.join();
  EXPECT_TRUE(open);
  EXPECT_TRUE(dummy);
  ASSERT_NE(SDL_GetHint(SDL_HINT_AUDIODRIVER), nullptr);
  EXPECT_EQ(std::string(SDL_GetHint(SDL_HINT_AUDIODRIVER)), list);
}

class MixerTest : public ::testing::Test {
 protected:
  TestApp app;
  AudioDriverEnv env{"dummy"};
  SdlMixerBackend backend;
};

TEST_F(MixerTest, VoicesStartStopAndKeepTheirChannel) {
  ASSERT_TRUE(backend.open());
  EXPECT_FALSE(backend.usingDummy()) << "asked for by name, not a fallback";
  EXPECT_EQ(app.log().count("Audio:"), 0);
  auto loop = AudioLibrary::Get(Sound::MenuLoop);
  auto roar = AudioLibrary::Get(Sound::Roar);
  backend.StartVoice(1, loop, 0.5f, true);
  backend.StartVoice(2, roar, 1.0f, false);
  EXPECT_TRUE(backend.IsVoicePlaying(1));
  EXPECT_TRUE(backend.IsVoicePlaying(2));
  backend.StopVoice(1);
  EXPECT_FALSE(backend.IsVoicePlaying(1));
  EXPECT_TRUE(backend.IsVoicePlaying(2)) << "stopping one voice leaves the others";
  backend.StopVoice(1);  // twice: nothing
  backend.StopVoice(99);
  backend.SetVoiceVolume(2, 0.2f);
  backend.StopVoice(2);
  EXPECT_EQ(backend.playingCount(), 0);
  EXPECT_EQ(backend.convertedClips(), 2u);
  backend.StartVoice(3, loop, 1.0f, true);
  EXPECT_EQ(backend.convertedClips(), 2u) << "a clip is converted once";
}

// The window prepares every sound when it opens the device; playing them in a frame then
// allocates nothing, voices included (they are found by their channel).
TEST_F(MixerTest, APreparedClipPlaysWithoutAllocating) {
  ASSERT_TRUE(backend.open());
  auto roar = AudioLibrary::Get(Sound::Roar);
  auto loop = AudioLibrary::Get(Sound::TransformLoop);
  backend.Prepare(roar);
  backend.Prepare(loop);
  EXPECT_EQ(backend.convertedClips(), 2u);
  long allocations = 0;
  {
    test::AllocationCount count;
    for (int voice = 1; voice <= 40; voice += 2) {
      backend.PlayOneShot(roar, 1.0f);
      backend.StartVoice(voice, loop, 0.5f, true);
      backend.StartVoice(voice + 1, roar, 0.5f, false);
      backend.SetVoiceVolume(voice, 0.2f);
      backend.StopVoice(voice);
    }
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(backend.convertedClips(), 2u);
  EXPECT_TRUE(backend.IsVoicePlaying(40)) << "the last one-shot voice still sounds";
  EXPECT_FALSE(backend.IsVoicePlaying(39)) << "the last loop was stopped";
}

TEST_F(MixerTest, BusyChannelsGrowAndNothingBreaksWhenAllAreTaken) {
  auto loop = AudioLibrary::Get(Sound::TransformLoop);
  for (int v = 1; v <= 80; ++v) backend.StartVoice(v, loop, 0.1f, true);
  EXPECT_EQ(backend.playingCount(), 64) << "up to 64 at once; the rest are dropped";
  EXPECT_TRUE(backend.IsVoicePlaying(64));
  EXPECT_FALSE(backend.IsVoicePlaying(70));
  backend.StopVoice(70);  // never got a channel: nothing to stop
  backend.StopVoice(1);
  EXPECT_EQ(backend.playingCount(), 63);
}

TEST(SdlMixerAudioSystemTest, AudioSourcesPlayThroughIt) {
  TestApp app;
  AudioDriverEnv env("dummy");
  AudioSystem* audio = &InstallIoSystems(app).audio;
  audio->SetBackend(std::make_unique<SdlMixerBackend>());
  auto* mixer = audio->backendAs<SdlMixerBackend>();
  ASSERT_NE(mixer, nullptr);
  GameObject* go = GameObject::Create("speaker");
  auto* src = go->AddComponent<AudioSource>();
  src->clip = AudioLibrary::Get(Sound::MenuLoop);
  src->loop = true;
  src->Play();
  EXPECT_EQ(mixer->playingCount(), 1);
  app.EnterBackground();
  app.EnterForeground();
  EXPECT_EQ(mixer->playingCount(), 1) << "the loop survives a trip to the background";
  go->SetActive(false);
  EXPECT_EQ(mixer->playingCount(), 0) << "switching the source off stops its clip";
}

}  // namespace
}  // namespace gs
