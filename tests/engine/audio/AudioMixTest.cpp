/*
 * Checks how the audio system arrives at final loudness: the summed peak is held under a ceiling,
 * group volume and gain multiply a source's own volume, and loops fall silent while game time
 * stands still. Tests build sources through the fixture's helper, play them, then read either the
 * level the system reports for a voice or the volume of the newest call recorded by the null
 * backend. Voices are addressed by the order they were started, so the order of the Play calls
 * decides which index an expectation means.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

using Call = NullAudioBackend::Call;

class AudioMixTest : public test::IoTest {
 protected:
  // The cast result is dereferenced at once, so the base fixture must already have a
  // NullAudioBackend installed when this constructor runs.
  AudioMixTest() : audio(io.audio), backend(*io.audio.backendAs<NullAudioBackend>()) {}
  AudioSource* Source(Sound s, float volume, bool loop, AudioGroup g = AudioGroup::Effects) {
    auto* a = GameObject::Create(std::string(SoundName(s)))->AddComponent<AudioSource>();
    a->clip = AudioLibrary::Get(s);
    a->setVolume(volume);
    a->loop = loop;
    a->group = g;
    return a;
  }
  AudioSystem& audio;
  NullAudioBackend& backend;
};

TEST_F(AudioMixTest, ManyLoudSoundsAtOnceNeverSumPastTheCeilingAndTheGainComesBack) {
  AudioSource* bed = Source(Sound::RotorLoop, 1.0f, true);
  bed->Play();
  EXPECT_FLOAT_EQ(audio.limiterGain(), 1.0f) << "one sound alone is not limited";
  for (int i = 0; i < 12; ++i) {
    Source(Sound::Explosion, 1.0f, false)->PlayOneShot(AudioLibrary::Get(Sound::Explosion));
    // Read before the next frame runs, so the limit has to hold from the moment a sound starts and
    // not only after an update. The small margin absorbs float rounding.
    EXPECT_LE(audio.outputPeak(), audio.ceiling + 1e-4f) << "after " << i + 1 << " explosions";
    frame();
  }
  EXPECT_LT(audio.limiterGain(), 0.5f);
  EXPECT_LT(audio.voiceLevel(1), 1.0f) << "the bed is turned down under the explosions";
  app.seconds(5);  // the explosions have played out; the gain is released
  EXPECT_FLOAT_EQ(audio.limiterGain(), 1.0f);
  EXPECT_GT(audio.voiceLevel(1), 0.95f);
}

// The limiter counts what a sound can still add: its clip's loudest sample from where it has
// got to. A clip loud, then louder, then quiet, looked at step by step.
TEST(AudioClipEnvelope, ThePeakStillToComeFallsAsTheClipPlays) {
  AudioClip c;
  c.samples.assign(44100, 0);
  // At 44100 samples a second the steps fall at 0.1 s and 0.2 s, with levels of about 0.5, 1.0 and
  // 0.1. At 0.05 s the answer is still 1.0 because the loudest part lies ahead; 0.2 s lands on
  // sample 8820, the first quiet one. At or past the end nothing is left, so the peak is 0.
  for (size_t i = 0; i < 44100; ++i) c.samples[i] = static_cast<int16_t>(i < 4410 ? 16384 : i < 8820 ? 32767 : 3277);
  const struct {
    float at, peak;
  } cases[] = {{0, 1.0f}, {0.05f, 1.0f}, {0.19f, 1.0f}, {0.2f, 0.1f}, {0.9f, 0.1f}, {1.0f, 0.0f}, {3, 0.0f}};
  for (const auto& k : cases) EXPECT_NEAR(c.peakAfter(k.at), k.peak, 1e-3) << k.at << " s in";
  EXPECT_FLOAT_EQ(c.peakAfter(0), c.peak());
}

TEST_F(AudioMixTest, ALongSoundsFadedTailLeavesRoomForTheNextOne) {
  audio.ceiling = 0.6f;
  auto collapse = AudioLibrary::Get(Sound::Collapse);
  auto explosion = AudioLibrary::Get(Sound::Explosion);
  const float late = collapse->length() * 0.75f;
  ASSERT_LT(collapse->peakAfter(late), collapse->peak() * 0.5f) << "the collapse fades out";
  Source(Sound::Collapse, 1.0f, false)->PlayOneShot(collapse);
  const float first = backend.calls().back().volume;  // held under the ceiling itself
  app.seconds(late);
  // Drops the collapse's own records, so the count and the last call below can concern the
  // explosion alone.
  backend.clear();
  Source(Sound::Explosion, 1.0f, false)->PlayOneShot(explosion);
  ASSERT_EQ(backend.count(Call::OneShot, "explosion"), 1);
  const float level = backend.calls().back().volume;
  // Counted at its full peak to its end, the collapse would leave the explosion this much:
  const float squeezed = std::max(audio.ceiling - first * collapse->peak(), 0.0f) / explosion->peak();
  EXPECT_GT(level, squeezed + 0.2f);
  // The room left is the ceiling minus what the collapse can still reach, divided by the
  // explosion's peak to turn it into a volume. It is capped at 1 because the limiter only turns
  // sounds down.
  EXPECT_NEAR(level, std::min(1.0f, (audio.ceiling - first * collapse->peakAfter(late)) / explosion->peak()), 0.02f);
  EXPECT_LE(audio.outputPeak(), audio.ceiling + 1e-4f) << "and the sum stays under the ceiling";
}

TEST_F(AudioMixTest, GroupsScaleTheirOwnSoundsOnly) {
  // Two loops at 0.5 and a click at 1 can sum to 2 at most, so the limiter stays out of the
  // figures below.
  audio.ceiling = 4;  // the limiter aside
  AudioSource* music = Source(Sound::MenuLoop, 0.5f, true, AudioGroup::Music);
  AudioSource* rotor = Source(Sound::RotorLoop, 0.5f, true, AudioGroup::Effects);
  music->Play();
  rotor->Play();
  audio.SetGroupVolume(AudioGroup::Effects, 0.5f);
  audio.SetGroupGain(AudioGroup::Music, 0.8f);
  // Voice 2 is the rotor, started second: 0.5 x 0.5 = 0.25. Voice 1 is the music, 0.5 x 0.8 = 0.4,
  // which shows that a group's gain multiplies in just as its volume does.
  EXPECT_FLOAT_EQ(audio.voiceLevel(2), 0.25f);
  EXPECT_FLOAT_EQ(audio.voiceLevel(1), 0.4f);
  backend.clear();
  Source(Sound::Click, 1.0f, false, AudioGroup::Interface)->PlayOneShot(AudioLibrary::Get(Sound::Click));
  ASSERT_EQ(backend.count(Call::OneShot, "click"), 1);
  EXPECT_FLOAT_EQ(backend.calls().back().volume, 1.0f);
}

TEST_F(AudioMixTest, LoopsAreHeldSilentWhileTheWorldIsFrozen) {
  AudioSource* rotor = Source(Sound::RotorLoop, 0.6f, true);
  AudioSource* music = Source(Sound::MenuLoop, 0.5f, true, AudioGroup::Music);
  rotor->Play();
  music->Play();
  frame();
  Time::setTimeScale(0);
  // The new time scale reaches the voices during a frame update, so one must run before the levels
  // are read.
  frame();
  EXPECT_EQ(audio.voiceLevel(1), 0.0f) << "the rotor waits with the world";
  EXPECT_FLOAT_EQ(audio.voiceLevel(2), 0.5f) << "music plays on";
  // A one-shot still sounds over a frozen world (a button's click).
  backend.clear();
  Source(Sound::Click, 1.0f, false, AudioGroup::Interface)->PlayOneShot(AudioLibrary::Get(Sound::Click));
  EXPECT_EQ(backend.count(Call::OneShot, "click"), 1);
  Time::setTimeScale(1);
  app.seconds(1);  // the click's dip in the limiter is over too
  EXPECT_FLOAT_EQ(audio.voiceLevel(1), 0.6f) << "and sounds again when it runs";
}

}  // namespace
}  // namespace gs
