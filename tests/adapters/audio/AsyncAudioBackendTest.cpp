/*
 * Checks that an audio backend whose device opens in the background queues calls until the device
 * is there, replays them in order, and then passes calls straight on. The tests hold the opener
 * back with a promise, so they decide when opening ends, and use a recording null device to see
 * what reached it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "adapters/audio/AsyncAudioBackend.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/NullAudioBackend.h"

namespace gs {
namespace {

using Kind = NullAudioBackend::Call::Kind;

// A device that takes its time to open: it opens when the test says so.
struct SlowDevice {
  std::promise<void> go;
  // Initialised from go, so go has to stay declared before it.
  std::shared_future<void> gate = go.get_future().share();
  NullAudioBackend* device = nullptr;
  AsyncAudioBackend::Opener opener() {
    // The opener captures this and may run on another thread, so the SlowDevice must be declared
    // before the backend and outlive it.
    return [this] {
      gate.wait();
      auto d = std::make_unique<NullAudioBackend>();
      device = d.get();
      return d;
    };
  }
};

TEST(AsyncAudioBackendTest, CallsWhileOpeningArePlayedInOrderOnceOpen) {
  SlowDevice slow;
  AsyncAudioBackend audio(slow.opener());
  auto click = AudioLibrary::Get(Sound::Click);
  auto loop = AudioLibrary::Get(Sound::MenuLoop);
  audio.SetMasterVolume(0.5f);
  audio.StartVoice(1, loop, 0.8f, true);
  audio.PlayOneShot(click, 1.0f);
  audio.SetVoiceVolume(1, 0.3f);
  audio.PauseAll();
  audio.ResumeAll();
  audio.StartVoice(2, loop, 1.0f, true);
  audio.StopVoice(2);
  EXPECT_EQ(audio.backend(), nullptr) << "still opening: nothing waits for it";
  EXPECT_EQ(audio.pendingCalls(), 8u);
  slow.go.set_value();
  // Passing true waits for the opener, where the plain call above returned null at once. The queue
  // has been replayed by the time it returns.
  AudioBackend* opened = audio.backend(true);
  ASSERT_EQ(opened, slow.device);
  EXPECT_EQ(audio.pendingCalls(), 0u);
  const auto& calls = slow.device->calls();
  const std::vector<Kind> order{Kind::Master, Kind::Start, Kind::OneShot, Kind::Volume,
                                Kind::Pause,  Kind::Resume, Kind::Start, Kind::Stop};
  ASSERT_EQ(calls.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(calls[i].kind, order[i]) << "call " << i;
  EXPECT_FLOAT_EQ(slow.device->masterVolume(), 0.5f);
  EXPECT_EQ(slow.device->loopsPlaying().size(), 1u) << "voice 1 plays on, voice 2 was stopped";
  EXPECT_FALSE(slow.device->paused());
  // Open now: calls go straight through.
  audio.PlayOneShot(click, 1.0f);
  EXPECT_EQ(slow.device->count(Kind::OneShot), 2);
  EXPECT_EQ(audio.pendingCalls(), 0u);
}

TEST(AsyncAudioBackendTest, ClosingWhileStillOpeningWaitsAndAFailedOpenPlaysNowhere) {
  {
    SlowDevice slow;
    auto audio = std::make_unique<AsyncAudioBackend>(slow.opener());
    audio->PlayOneShot(AudioLibrary::Get(Sound::Click), 1.0f);
    std::thread later([&slow] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      slow.go.set_value();
    });
    audio.reset();  // waits for the opener rather than leaving it running
    EXPECT_NE(slow.device, nullptr) << "the device was opened before the backend went";
    later.join();
  }
  // This opener yields no device at all, yet callers still get a usable backend.
  AsyncAudioBackend none([] { return std::unique_ptr<AudioBackend>(); });
  ASSERT_NE(none.backend(true), nullptr) << "a silent stand-in";
  none.PlayOneShot(AudioLibrary::Get(Sound::Click), 1.0f);
}

}  // namespace
}  // namespace gs
