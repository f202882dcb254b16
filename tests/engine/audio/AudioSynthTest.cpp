/*
 * Holds the generated sounds to measurable limits: length, loudness, quiet ends or a smooth loop
 * seam, identical output on each run, and no use of the game's random sequence. One table of
 * expected properties drives most tests, which synthesize a clip per row and inspect its raw
 * samples. The last tests cover the lookup from names to sounds and the sharing of clips by the
 * library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "support/TestApp.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSynth.h"
#include "engine/diag/Random.h"

namespace gs {
namespace {

struct Expect {
  Sound sound;
  float minSeconds, maxSeconds;
  bool loop;
};

// A new sound needs a row here: the table's size is compared with Sound::Count, and a row entered
// twice would be caught by the test that all clips differ.
const Expect kAll[] = {
    {Sound::Roar, 1.0f, 3.0f, false},         {Sound::Explosion, 0.8f, 3.0f, false},
    {Sound::Crunch, 0.15f, 1.0f, false},      {Sound::Click, 0.01f, 0.2f, false},
    {Sound::Coin, 0.15f, 1.0f, false},        {Sound::Warning, 0.5f, 2.5f, false},
    {Sound::Chime, 0.5f, 2.5f, false},        {Sound::LevelUp, 0.5f, 2.5f, false},
    {Sound::Impact, 0.15f, 1.0f, false},      {Sound::Rocket, 0.5f, 2.5f, false},
    {Sound::Shot, 0.05f, 0.6f, false},        {Sound::Jump, 0.1f, 0.8f, false},
    {Sound::Land, 0.1f, 0.8f, false},         {Sound::Tick, 0.01f, 0.1f, false},
    {Sound::TransformLoop, 1.0f, 4.0f, true}, {Sound::MenuLoop, 4.0f, 16.0f, true},
    {Sound::Collapse, 1.0f, 3.5f, false},     {Sound::Splash, 0.2f, 1.0f, false},
    {Sound::Zap, 0.2f, 1.0f, false},          {Sound::Lose, 0.8f, 2.5f, false},
    {Sound::Fanfare, 1.0f, 3.0f, false},
    {Sound::RotorLoop, 0.5f, 2.0f, true},
};

float Peak(const AudioClip& c) {
  int m = 0;
  // Widening to int lets the lowest sample, -32768, be negated without overflow. It gives a peak
  // just over 1, which the clipping check rejects.
  for (int16_t s : c.samples) m = std::max(m, std::abs(static_cast<int>(s)));
  return m / 32767.0f;
}

// Mean absolute step between neighbouring samples: the scale a seam is judged against.
float MeanStep(const AudioClip& c) {
  // Needs at least two samples, since the divisor is the number of steps, one less than the number
  // of samples.
  double sum = 0;
  for (size_t i = 1; i < c.samples.size(); ++i) sum += std::abs(c.samples[i] - c.samples[i - 1]);
  return static_cast<float>(sum / static_cast<double>(c.samples.size() - 1));
}

TEST(AudioSynthTest, EverySoundIsAudibleUnclippedAndOfSensibleLength) {
  ASSERT_EQ(std::size(kAll), static_cast<size_t>(Sound::Count));
  for (const Expect& e : kAll) {
    AudioClip c = Synthesize(e.sound);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.name, SoundName(e.sound));
    EXPECT_EQ(c.sampleRate, 44100);
    EXPECT_EQ(c.channels, 1);
    EXPECT_GE(c.length(), e.minSeconds);
    EXPECT_LE(c.length(), e.maxSeconds);
    EXPECT_EQ(c.loopable, e.loop);
    float peak = Peak(c);
    EXPECT_GT(peak, 0.3f) << "too quiet to hear";
    EXPECT_LT(peak, 0.999f) << "clipped";
    if (!e.loop) {
      // One-shots start and end at rest, so they never click.
      EXPECT_LT(std::abs(c.samples.front()), 200);
      EXPECT_LT(std::abs(c.samples.back()), 200);
    } else {
      // The wrap from the last sample to the first is no bigger a step than the sound's own.
      int seam = std::abs(c.samples.front() - c.samples.back());
      // The bound scales with the sound: a mean step of 100 allows a seam below 450. The fixed 50
      // leaves some room for very smooth clips, whose mean step is close to 0.
      EXPECT_LT(seam, 4 * MeanStep(c) + 50) << "audible click at the loop point";
    }
  }
}

TEST(AudioSynthTest, SynthesisIsDeterministicAndEverySoundDiffers) {
  std::set<std::vector<int16_t>> distinct;
  for (const Expect& e : kAll) {
    AudioClip a = Synthesize(e.sound), b = Synthesize(e.sound);
    EXPECT_EQ(a.samples, b.samples) << a.name;
    distinct.insert(a.samples);
  }
  EXPECT_EQ(distinct.size(), std::size(kAll));
}

TEST(AudioSynthTest, SynthesisLeavesTheGameRandomSequenceAlone) {
  float expected;
  {
    TestApp app;
    // The first value drawn in a fresh app is the reference. The scope ends that app before the
    // second one starts, and the comparison relies on both beginning the sequence at the same
    // place. Had synthesis drawn from it, the later value would be further along.
    expected = Random::value();
  }
  TestApp app;
  for (const Expect& e : kAll) Synthesize(e.sound);
  EXPECT_EQ(Random::value(), expected);
}

TEST(AudioSynthTest, NamesRoundTrip) {
  for (const Expect& e : kAll) {
    Sound s;
    ASSERT_TRUE(SoundFromName(SoundName(e.sound), s));
    EXPECT_EQ(s, e.sound);
  }
  Sound s;
  EXPECT_FALSE(SoundFromName("kazoo", s));
}

TEST(AudioLibraryTest, SharesOneClipPerSoundAndRejectsUnknownNames) {
  TestApp app;
  auto a = AudioLibrary::Get("coin");
  ASSERT_NE(a, nullptr);
  // Compares pointers, not contents: lookup by name and by enum must hand out the same clip
  // object.
  EXPECT_EQ(a, AudioLibrary::Get(Sound::Coin));
  EXPECT_EQ(AudioLibrary::Get("kazoo"), nullptr);
  EXPECT_TRUE(app.log().contains("No sound named 'kazoo'"));
}

}  // namespace
}  // namespace gs
