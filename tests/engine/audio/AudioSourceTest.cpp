/*
 * Follows a single audio source from its public calls to what the backend is told: starts, stops,
 * one-shots, volume changes, pauses. The null backend keeps a log of calls and a map of the loops
 * now playing, and tests compare both with the source's own state. Volumes in that log already
 * contain the source's volume and its group's, while the master volume is read from the backend
 * separately. Many checks look at the last call, so they depend on nothing else having been sent
 * since.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

using Call = NullAudioBackend::Call;

class AudioSourceTest : public test::IoTest {
 protected:
  // Making the object and adding a source sends nothing to the backend, so tests can count calls
  // from zero.
  AudioSourceTest() : backend(*io.audio.backendAs<NullAudioBackend>()) {
    go = GameObject::Create("speaker");
    source = go->AddComponent<AudioSource>();
  }
  NullAudioBackend& backend;
  GameObject* go;
  AudioSource* source;
};

TEST_F(AudioSourceTest, PlayOneShotIsRecordedAndLeavesTheSourceIdle) {
  source->setVolume(0.5f);
  source->PlayOneShot(AudioLibrary::Get(Sound::Coin), 0.8f);
  ASSERT_EQ(backend.calls().size(), 1u);
  EXPECT_EQ(backend.calls()[0].kind, Call::OneShot);
  EXPECT_EQ(backend.calls()[0].clip, "coin");
  // The source's volume and the call's own scale multiply: 0.5 x 0.8 = 0.4.
  EXPECT_FLOAT_EQ(backend.calls()[0].volume, 0.4f);
  EXPECT_FALSE(source->isPlaying());
}

// Each mixer group has its own volume under the master: a playing loop follows a change at
// once, and sounds of the other groups are left as they are.
TEST_F(AudioSourceTest, AGroupsVolumeScalesItsSoundsAtOnceAndOnlyThem) {
  source->clip = AudioLibrary::Get(Sound::MenuLoop);
  source->loop = true;
  source->group = AudioGroup::Music;
  source->setVolume(0.5f);
  source->Play();
  // Kept so the volume change can be shown to act on the running voice instead of starting a new
  // one.
  const int voice = backend.calls().back().voice;
  io.audio.SetGroupVolume(AudioGroup::Music, 0.4f);
  ASSERT_EQ(backend.calls().back().kind, Call::Volume);
  EXPECT_EQ(backend.calls().back().voice, voice);
  EXPECT_FLOAT_EQ(backend.calls().back().volume, 0.2f) << "its own half of the group's 40 %";
  const size_t before = backend.calls().size();
  io.audio.SetGroupVolume(AudioGroup::Effects, 0.0f);
  EXPECT_EQ(backend.calls().size(), before) << "no effect is playing: nothing to re-level";

  auto* click = GameObject::Create("click")->AddComponent<AudioSource>();
  click->group = AudioGroup::Interface;
  io.audio.SetGroupVolume(AudioGroup::Interface, 0.25f);
  click->PlayOneShot(AudioLibrary::Get(Sound::Click));
  EXPECT_FLOAT_EQ(backend.calls().back().volume, 0.25f);
  // The source's own volume and group apply to its one-shots too: 0.5 x 0.4 = 0.2, even though the
  // clip is an effect.
  source->PlayOneShot(AudioLibrary::Get(Sound::Coin));  // a music source's one-shot
  EXPECT_FLOAT_EQ(backend.calls().back().volume, 0.2f);
  auto* boom = GameObject::Create("boom")->AddComponent<AudioSource>();
  boom->PlayOneShot(AudioLibrary::Get(Sound::Explosion));
  EXPECT_FLOAT_EQ(backend.calls().back().volume, 0.0f) << "effects by default, at 0 now";
  io.audio.SetGroupVolume(AudioGroup::Music, 7.0f);
  EXPECT_FLOAT_EQ(io.audio.groupVolume(AudioGroup::Music), 1.0f) << "held to 0..1";
}

TEST_F(AudioSourceTest, APlayedClipPlaysForItsLengthInRealTime) {
  source->clip = AudioLibrary::Get(Sound::Impact);  // ~0.45 s
  source->Play();
  ASSERT_EQ(backend.count(Call::Start, "impact"), 1);
  EXPECT_FALSE(backend.calls().back().loop);
  EXPECT_TRUE(source->isPlaying());
  Time::setTimeScale(0);  // a paused game does not stop a sound
  // Two steps of 0.3 s straddle the clip's end at about 0.45 s: still playing at 0.3, over at 0.6.
  // The time scale is 0 throughout, so the end must be found from real time.
  app.seconds(0.3);
  EXPECT_TRUE(source->isPlaying());
  app.seconds(0.3);
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
  EXPECT_EQ(backend.count(Call::Stop), 0) << "an ended clip needs no stop";
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
  source->clip = AudioLibrary::Get(Sound::TransformLoop);
  source->loop = true;
  source->Play();
  ASSERT_EQ(backend.loopsPlaying().size(), 1u);
  EXPECT_EQ(backend.loopsPlaying().begin()->second, "transform_loop");
  // Longer than the clip, so the loop has wrapped at least once and the position must have been
  // brought back into the range from 0 up to, but not including, the length.
  app.seconds(5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GE(source->time(), 0.0f);
  EXPECT_LT(source->time(), source->clip->length());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend.loopsPlaying().empty());
  EXPECT_EQ(backend.count(Call::Stop), 1);
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
  source->clip = AudioLibrary::Get(Sound::MenuLoop);
  source->loop = true;
  source->Play();
  // The second Play stops the first voice before starting another. Without that stop the old loop
  // would go on with no source holding it, and two loops would be listed.
  source->Play();
  EXPECT_EQ(backend.count(Call::Start), 2);
  EXPECT_EQ(backend.count(Call::Stop), 1);
  EXPECT_EQ(backend.loopsPlaying().size(), 1u);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsItsLoopAndRefusesPlay) {
  source->clip = AudioLibrary::Get(Sound::MenuLoop);
  source->loop = true;
  source->Play();
  go->SetActive(false);
  EXPECT_TRUE(backend.loopsPlaying().empty());
  EXPECT_FALSE(source->isPlaying());
  // Both calls are turned down while the object is inactive, so the count stays at the one start
  // made before, and the refusal is written to the log.
  source->Play();
  source->PlayOneShot(AudioLibrary::Get(Sound::Click));
  EXPECT_EQ(backend.count(Call::Start), 1);
  EXPECT_EQ(backend.count(Call::OneShot), 0);
  EXPECT_TRUE(app.log().contains("disabled; Play ignored"));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceComesOn) {
  // Created inactive so that the clip, loop and playOnAwake are set before the source first comes
  // on. Two activations give two starts, and the deactivation between them gives the one stop.
  GameObject* g = GameObject::Create("music", nullptr, false);
  AudioSource* s = g->AddComponent<AudioSource>();
  s->clip = AudioLibrary::Get(Sound::MenuLoop);
  s->loop = true;
  s->playOnAwake = true;
  g->SetActive(true);
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_EQ(backend.count(Call::Start, "menu_loop"), 2);
  EXPECT_EQ(backend.count(Call::Stop), 1);
}

TEST_F(AudioSourceTest, VolumeMuteAndMasterReachTheBackend) {
  source->clip = AudioLibrary::Get(Sound::MenuLoop);
  source->loop = true;
  source->Play();
  int voice = backend.calls().back().voice;
  source->setVolume(0.25f);
  EXPECT_EQ(backend.calls().back().kind, Call::Volume);
  EXPECT_EQ(backend.calls().back().voice, voice);
  EXPECT_FLOAT_EQ(backend.calls().back().volume, 0.25f);
  source->setMute(true);
  EXPECT_FLOAT_EQ(backend.calls().back().volume, 0.0f);
  // Out-of-range values are clamped, not refused: 7 becomes 1 here, and a master volume of -1
  // becomes 0 below. The stored volume can be set and read while the source is muted.
  source->setVolume(7);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  io.audio.SetMasterVolume(0.6f);
  EXPECT_FLOAT_EQ(backend.masterVolume(), 0.6f);
  io.audio.SetMasterVolume(-1);
  EXPECT_FLOAT_EQ(backend.masterVolume(), 0.0f);
}

TEST_F(AudioSourceTest, BackgroundSilencesAndForegroundRestores) {
  app.EnterBackground();
  EXPECT_TRUE(backend.paused());
  app.EnterForeground();
  EXPECT_FALSE(backend.paused());
  EXPECT_EQ(backend.count(Call::Pause), 1);
  EXPECT_EQ(backend.count(Call::Resume), 1);
}

TEST_F(AudioSourceTest, ASwappedBackendTakesOverPlayingLoops) {
  source->clip = AudioLibrary::Get(Sound::MenuLoop);
  source->loop = true;
  source->Play();
  auto next = std::make_unique<NullAudioBackend>();
  // The reference is taken before the move, because ownership passes to the audio system and next
  // is null afterwards.
  NullAudioBackend& fresh = *next;
  io.audio.SetBackend(std::move(next));
  ASSERT_EQ(fresh.loopsPlaying().size(), 1u);
  // The source is not told of the swap, yet its Stop has to find the loop in the new backend.
  source->Stop();
  EXPECT_TRUE(fresh.loopsPlaying().empty());
}

}  // namespace
}  // namespace gs
