/*
 * Builds the game's sounds from arithmetic alone, as mono 16-bit clips at 44.1 kHz. Synthesize
 * picks a recipe function; the recipe sums tones and filtered noise into a float Buffer, or
 * computes it sample by sample, and Finish levels it and converts it to PCM. Levels inside a
 * recipe are therefore relative to one another, and the loudness of the clip is set by the peak
 * given to Finish. Noise seeds are fixed, so a recipe gives the same samples on each call. Looping
 * recipes have to make their end meet their start, since Finish doesn't fade them.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace gs {

namespace {

constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

// Indexed by the Sound value, so the order here must follow the enum. Too few names would still
// compile and leave empty ones at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Sound::Count)> kNames = {
    "roar",   "explosion", "crunch", "click", "coin", "warning", "chime",          "levelup",
    "impact", "rocket",    "shot",   "jump",  "land", "tick",    "transform_loop", "menu_loop",
    "collapse", "splash",  "zap",    "lose",  "fanfare", "rotor_loop"};

// xorshift32: the synthesiser's own noise, independent of gs::Random.
class Noise {
 public:
  // Zero is a fixed point of xorshift: a zero state would yield zeros for ever, so a zero seed is
  // replaced.
  explicit Noise(uint32_t seed) : s_(seed ? seed : 0x2545F491u) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 up to just under 2, then the
  // shift centres it on zero.
  float white() { return static_cast<float>(next() >> 8) / 8388608.0f - 1.0f; }  // -1..1
  float uniform(float a, float b) { return a + (b - a) * (static_cast<float>(next() >> 8) / 16777216.0f); }

 private:
  uint32_t s_;
};

// One-pole low-pass with a cutoff that may change every sample.
struct LowPass {
  // The cutoff of -1 matches no real frequency, so the first sample works out the coefficient.
  float y = 0, cutoff = -1, a = 0;
  float operator()(float x, float fc) {
    if (fc != cutoff) {  // most filters run at a fixed cutoff: skip the exp
      cutoff = fc;
      // The share of the gap to the input closed per sample: at 700 Hz, 1 - exp(-0.0997) is about
      // 0.095. A higher cutoff follows the input faster.
      a = 1.0f - std::exp(static_cast<float>(-kTau) * fc / kRate);
    }
    y += a * (x - y);
    return y;
  }
};
struct HighPass {
  LowPass lp;
  // What the low-pass keeps is taken away, leaving the part above the cutoff.
  float operator()(float x, float cutoff) { return x - lp(x, cutoff); }
};

// A mixing buffer. A looping buffer wraps writes past its end to the start, so note tails
// ring on into the next repeat.
class Buffer {
 public:
  Buffer(float seconds, bool wrap) : s_(static_cast<size_t>(seconds * kRate)), wrap_(wrap) {}
  size_t size() const { return s_.size(); }
  float& operator[](size_t i) { return s_[i]; }
  // In a one-shot, samples past the end are dropped, so a recipe may let a note overrun. In a loop
  // of 352800 samples, index 352900 lands on 100.
  void add(size_t i, float v) {
    if (wrap_)
      s_[i % s_.size()] += v;
    else if (i < s_.size())
      s_[i] += v;
  }
  std::vector<float>& data() { return s_; }
  bool wraps() const { return wrap_; }

 private:
  std::vector<float> s_;
  bool wrap_;
};

// The wave functions take the phase in cycles, not radians, and use its fraction alone, so a phase
// may grow without being wrapped.
float Saw(double phase) { return static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0); }
float Square(double phase) { return phase - std::floor(phase) < 0.5 ? 1.0f : -1.0f; }
// Rises from -1 at phase 0 through 0 at a quarter to 1 at a half, then falls back the same way.
float Triangle(double phase) {
  double p = phase - std::floor(phase);
  return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}
float Sine(double phase) { return static_cast<float>(std::sin(kTau * phase)); }

// A linear rise over `attack` seconds, then an exponential fall in which `decay` is the time to
// drop to about 37%. With an attack of 0 the division is never reached.
float Decay(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Moves by equal ratios in equal times, as pitch is heard: from 600 to 2200 the midpoint is about
// 1149, not 1400. Both ends must be above zero.
float ExpSweep(float from, float to, float t, float length) {
  float u = std::clamp(t / length, 0.0f, 1.0f);
  return from * std::pow(to / from, u);
}

// A decaying tone with an exponential pitch sweep, added at `start` seconds. The sweep and
// the decay advance by a constant factor per sample rather than a pow/exp each.
template <class Wave>
void Tone(Buffer& b, float start, float length, float f0, float f1, float amp, float attack, float decay, Wave wave,
          float lowpass = 0) {
  // The phase is accumulated from the current frequency, so a sweep bends the pitch without jumps
  // in the wave.
  double phase = 0;
  LowPass lp;
  size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
  const size_t attackSamples = static_cast<size_t>(attack * kRate);
  // The n-th root of the whole frequency ratio: multiplied in n times, it takes f0 to f1. f0 must
  // not be zero.
  const double sweep = n > 0 ? std::pow(static_cast<double>(f1) / f0, 1.0 / static_cast<double>(n)) : 1.0;
  const double fall = std::exp(-1.0 / (static_cast<double>(decay) * kRate));
  double f = f0, env = 1.0;
  for (size_t i = 0; i < n; ++i) {
    phase += f / kRate;
    f *= sweep;
    double level;
    // env stays at 1 during the attack and starts falling afterwards, so the fall begins from full
    // level. An attack of 0.0003 s is 13 samples; one shorter than a sample skips the ramp and its
    // division.
    if (i < attackSamples) {
      level = static_cast<double>(i) / static_cast<double>(attackSamples);
    } else {
      level = env;
      env *= fall;
    }
    float v = wave(phase) * amp * static_cast<float>(level);
    if (lowpass > 0) v = lp(v, lowpass);
    b.add(s0 + i, v);
  }
}

// Filtered noise burst.
void NoiseBurst(Buffer& b, Noise& rng, float start, float length, float amp, float attack, float decay, float lowFrom,
                float lowTo, float highCut = 0) {
  // Two one-pole filters in series cut the highs more steeply than one. Despite its name, highCut
  // is the high-pass cutoff, removing what lies below it; 0 leaves that filter out.
  LowPass lp1, lp2;
  HighPass hp;
  size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kRate;
    float cutoff = ExpSweep(lowFrom, lowTo, t, length);
    // Takes one draw per sample from the caller's generator, so adding, reordering or resizing a
    // burst changes the noise and random times that come after it in the recipe.
    float v = lp2(lp1(rng.white(), cutoff), cutoff);
    if (highCut > 0) v = hp(v, highCut);
    b.add(s0 + i, v * amp * Decay(t, attack, decay));
  }
}

// Peak-normalises with a gentle soft clip, fades the ends of one-shots, converts to PCM.
AudioClip Finish(Sound s, Buffer& b, float peak = 0.85f) {
  std::vector<float>& d = b.data();
  float m = 0;
  for (float v : d) m = std::max(m, std::fabs(v));
  // A silent buffer gets a gain of 0 instead of a division by zero.
  float gain = m > 0 ? peak / m : 0;
  // Dividing by tanh(1.1) maps full scale to full scale. The curve lifts lower levels a little, so
  // the default peak of 0.85 comes out at about 0.92.
  for (float& v : d) v = std::tanh(v * gain * 1.1f) / std::tanh(1.1f);
  // Fades of 64 samples in and 512 out bring both ends to zero, so a cut-off tail doesn't click.
  // On a loop they would leave a dip at the seam.
  if (!b.wraps()) {
    const size_t in = std::min<size_t>(64, d.size()), out = std::min<size_t>(512, d.size());
    for (size_t i = 0; i < in; ++i) d[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) d[d.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
  AudioClip c;
  c.name = std::string(SoundName(s));
  c.sampleRate = kRate;
  c.channels = 1;
  c.loopable = b.wraps();
  c.samples.resize(d.size());
  // Clamping first keeps the rounded value within -32767..32767, which fits int16_t.
  for (size_t i = 0; i < d.size(); ++i)
    c.samples[i] = static_cast<int16_t>(std::lround(std::clamp(d[i], -1.0f, 1.0f) * 32767.0f));
  return c;
}

AudioClip Roar() {
  const float len = 1.8f;
  Buffer b(len, false);
  Noise rng(0x52A0u);
  LowPass body, breath;
  double phase = 0, sub = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // Half a sine over the clip lifts the pitch from 80 Hz to 125 Hz in the middle and back, with
    // a 3 Hz vibrato on top. The second oscillator runs an octave below.
    float f = 80.0f + 45.0f * std::sin(static_cast<float>(kTau) * 0.5f * t / len) +
              3.0f * std::sin(static_cast<float>(kTau) * 5.5f * t);
    phase += f / kRate;
    sub += f * 0.5 / kRate;
    // Shakes the level between 0.1 and 1, 27 times a second; voice and breath share it, so they
    // pulse together.
    float growl = 0.55f + 0.45f * std::sin(static_cast<float>(kTau) * 27.0f * t);
    float env = std::min(1.0f, t / 0.15f) * std::clamp((len - t) / 0.55f, 0.0f, 1.0f);
    float v = (Saw(phase) + 0.4f * Square(sub)) * growl;
    v = body(v, 1300.0f);
    v += breath(rng.white(), 900.0f) * 0.9f * growl;
    b[i] = v * env;
  }
  return Finish(Sound::Roar, b);
}

AudioClip Explosion() {
  Buffer b(1.6f, false);
  Noise rng(0xE4710u);
  NoiseBurst(b, rng, 0, 1.6f, 1.0f, 0.005f, 0.45f, 2600.0f, 140.0f);
  Tone(b, 0, 0.8f, 70.0f, 28.0f, 0.9f, 0.004f, 0.25f, Sine);
  for (int k = 0; k < 14; ++k) {  // crackle
    // Later crackles are quieter: one at 0.02 s has a level of 0.343, one at 0.7 s only 0.105.
    float at = rng.uniform(0.02f, 0.7f);
    NoiseBurst(b, rng, at, 0.03f, 0.35f * (1.0f - at), 0.001f, 0.008f, 5000.0f, 3000.0f, 800.0f);
  }
  return Finish(Sound::Explosion, b);
}

AudioClip Crunch() {
  Buffer b(0.4f, false);
  Noise rng(0xC7C4u);
  for (int k = 0; k < 12; ++k) {
    // Time and length are drawn in separate statements, which fixes the order of the draws and so
    // the sound. The extra 0.02 s on the burst lets its tail die away.
    float at = rng.uniform(0.0f, 0.28f);
    float len = rng.uniform(0.01f, 0.03f);
    NoiseBurst(b, rng, at, len + 0.02f, 1.0f - at * 2.0f, 0.001f, len * 0.5f, 3200.0f, 2200.0f, 400.0f);
  }
  Tone(b, 0, 0.2f, 110.0f, 60.0f, 0.5f, 0.002f, 0.05f, Sine);
  return Finish(Sound::Crunch, b);
}

AudioClip Click() {
  Buffer b(0.05f, false);
  Noise rng(0xC11Cu);
  // The tone carries the pitch, while the much shorter noise adds the snap at its start.
  Tone(b, 0, 0.05f, 1800.0f, 1500.0f, 1.0f, 0.0005f, 0.008f, Sine);
  NoiseBurst(b, rng, 0, 0.01f, 0.5f, 0.0002f, 0.002f, 8000.0f, 8000.0f, 2000.0f);
  return Finish(Sound::Click, b, 0.7f);
}

AudioClip Coin() {
  Buffer b(0.45f, false);
  // The first note's long decay hardly shows in 0.09 s; it is cut short just after the higher note
  // enters at 0.08 s.
  Tone(b, 0, 0.09f, 988.0f, 988.0f, 0.6f, 0.002f, 0.5f, Square, 6000.0f);
  Tone(b, 0.08f, 0.37f, 1319.0f, 1319.0f, 0.6f, 0.002f, 0.14f, Square, 6000.0f);
  return Finish(Sound::Coin, b, 0.7f);
}

AudioClip Warning() {
  Buffer b(1.2f, false);
  // Three pairs of a high and a low note, 0.4 s apart. Each pair lasts 0.3 s, leaving 0.1 s of
  // silence; the last ends at 1.1 s.
  for (int k = 0; k < 3; ++k) {
    float at = k * 0.4f;
    Tone(b, at, 0.15f, 880.0f, 880.0f, 0.7f, 0.005f, 1.0f, Square, 3500.0f);
    Tone(b, at + 0.15f, 0.15f, 660.0f, 660.0f, 0.7f, 0.005f, 0.4f, Square, 3500.0f);
  }
  return Finish(Sound::Warning, b, 0.75f);
}

// Partials at 2.76 and 5.4 times the pitch are not harmonics, which gives the metallic ring;
// higher ones are weaker and die sooner. The 1.5 s is the length of Chime's buffer, so `at` must
// stay below it.
void Bell(Buffer& b, float at, float f, float amp) {
  const float partial[] = {1.0f, 2.0f, 2.76f, 5.4f}, level[] = {1.0f, 0.5f, 0.35f, 0.2f},
              decay[] = {0.9f, 0.6f, 0.4f, 0.2f};
  for (int p = 0; p < 4; ++p)
    Tone(b, at, 1.5f - at, f * partial[p], f * partial[p], amp * level[p], 0.002f, decay[p], Sine);
}

AudioClip Chime() {
  Buffer b(1.5f, false);
  Bell(b, 0, 1046.5f, 0.6f);
  Bell(b, 0.15f, 1568.0f, 0.45f);
  return Finish(Sound::Chime, b, 0.75f);
}

AudioClip LevelUp() {
  Buffer b(1.2f, false);
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  for (int k = 0; k < 4; ++k) {
    // Notes start 0.12 s apart but last 0.4 s, so they overlap. The fourth starts at 0.36 s and
    // rings for the remaining 0.84 s.
    float at = k * 0.12f, len = k == 3 ? 1.2f - at : 0.4f;
    auto voice = [](double ph) { return 0.7f * Triangle(ph) + 0.3f * Square(ph); };
    Tone(b, at, len, notes[k], notes[k], 0.6f, 0.004f, k == 3 ? 0.45f : 0.18f, voice, 5000.0f);
  }
  return Finish(Sound::LevelUp, b, 0.75f);
}

AudioClip Impact() {
  Buffer b(0.45f, false);
  Noise rng(0x1A9Au);
  // The falling sine is the body of the blow; the noise over it fades faster and marks the hit.
  Tone(b, 0, 0.45f, 140.0f, 45.0f, 1.0f, 0.002f, 0.12f, Sine);
  NoiseBurst(b, rng, 0, 0.3f, 0.6f, 0.001f, 0.05f, 1400.0f, 400.0f);
  return Finish(Sound::Impact, b);
}

AudioClip Rocket() {
  const float len = 1.2f;
  Buffer b(len, false);
  Noise rng(0x80C4u);
  LowPass lp1, lp2, rumble;
  HighPass hp;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float centre = ExpSweep(600.0f, 2200.0f, t, len);
    float n = rng.white();
    // Low-passing at 1.5 times the centre and high-passing at half of it leaves a band that climbs
    // from 300-900 Hz to 1100-3300 Hz. The rumble filters the same noise sample, so one draw
    // serves both.
    float band = hp(lp2(lp1(n, centre * 1.5f), centre * 1.5f), centre * 0.5f);
    float env = std::min(1.0f, t / 0.05f) * std::clamp((len - t) / 0.45f, 0.0f, 1.0f);
    b[i] = (band * 1.2f + rumble(n, 180.0f) * 1.5f) * env;
  }
  return Finish(Sound::Rocket, b);
}

AudioClip Shot() {
  Buffer b(0.25f, false);
  Noise rng(0x5407u);
  // The noise has the fastest decay and gives the crack; the square wave dropping from 420 to 90
  // Hz outlasts it.
  NoiseBurst(b, rng, 0, 0.2f, 1.0f, 0.0005f, 0.035f, 6000.0f, 1500.0f, 700.0f);
  Tone(b, 0, 0.25f, 420.0f, 90.0f, 0.6f, 0.001f, 0.07f, Square, 2500.0f);
  return Finish(Sound::Shot, b);
}

AudioClip Jump() {
  Buffer b(0.35f, false);
  // The one-shot with a rising sweep: 260 to 720 Hz, nearly an octave and a half.
  Tone(b, 0, 0.35f, 260.0f, 720.0f, 0.8f, 0.005f, 0.2f, Square, 3000.0f);
  return Finish(Sound::Jump, b, 0.7f);
}

AudioClip Land() {
  Buffer b(0.35f, false);
  Noise rng(0x1A4Du);
  Tone(b, 0, 0.35f, 90.0f, 35.0f, 1.0f, 0.002f, 0.1f, Sine);
  NoiseBurst(b, rng, 0, 0.25f, 0.7f, 0.001f, 0.08f, 700.0f, 300.0f);
  // Five faint grains scattered over the first 0.12 s, like grit thrown up by the thud.
  for (int k = 0; k < 5; ++k) {
    float at = rng.uniform(0.0f, 0.12f);
    NoiseBurst(b, rng, at, 0.02f, 0.25f, 0.001f, 0.006f, 3000.0f, 2000.0f, 500.0f);
  }
  return Finish(Sound::Land, b);
}

AudioClip Tick() {
  Buffer b(0.03f, false);
  Noise rng(0x71C4u);
  // A 13-sample attack and a 4 ms decay: nearly all the sound is over well before the closing
  // fade.
  Tone(b, 0, 0.03f, 3200.0f, 3000.0f, 1.0f, 0.0003f, 0.004f, Sine);
  NoiseBurst(b, rng, 0, 0.004f, 0.4f, 0.0001f, 0.001f, 9000.0f, 9000.0f, 3000.0f);
  return Finish(Sound::Tick, b, 0.6f);
}

// A 2 s mechanical whir. Every periodic part completes a whole number of cycles in the
// loop, and the noise filter is run twice round so its state at the end matches the start.
AudioClip TransformLoop() {
  const float len = 2.0f;
  Buffer b(len, true);
  Noise rng(0x7F0Du);
  std::vector<float> noise(b.size());
  for (float& v : noise) v = rng.white();
  LowPass nlp;
  // The first pass only warms the filter up and must leave the raw noise as it was; the second
  // starts from the state reached at the end and overwrites the buffer.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < b.size(); ++i) {
      float v = nlp(noise[i], 700.0f);
      if (pass == 1) noise[i] = v;
    }
  LowPass body;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < b.size(); ++i) {
      // The phase below is the integral of 110 + 6 sin(2π·2t), so the pitch moves between 104 and
      // 116 Hz. Its 110 Hz part makes 220 cycles in 2 s; a new frequency must also give a whole
      // number over the loop.
      double t = static_cast<double>(i) / kRate;
      // 110 Hz with a 2 Hz wobble: the wobble integrates to zero over the loop.
      double phase = 110.0 * t - 6.0 / (kTau * 2.0) * std::cos(kTau * 2.0 * t);
      // The cutoff swings between 300 and 1500 Hz four times a second. The body filter carries
      // state too, hence the two passes here, of which the second alone is stored.
      float cutoff = 900.0f + 600.0f * static_cast<float>(std::sin(kTau * 4.0 * t));
      float v = body(Saw(phase), cutoff);
      float shimmer = Sine(880.0 * t) * (0.5f + 0.5f * static_cast<float>(std::sin(kTau * 8.0 * t))) * 0.25f;
      if (pass == 1) b[i] = v + shimmer + noise[i] * 0.8f;
    }
  return Finish(Sound::TransformLoop, b, 0.7f);
}

// A helicopter's rotor: low noise chopped by the blades 14 times a second over a 55 Hz
// drone. 1 s holds whole chop and drone cycles, and the noise filter runs twice round, so
// the loop joins seamlessly.
AudioClip RotorLoop() {
  const float len = 1.0f;
  Buffer b(len, true);
  Noise rng(0x4D07u);
  std::vector<float> noise(b.size());
  for (float& v : noise) v = rng.white();
  LowPass lp;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < b.size(); ++i) {
      float v = lp(noise[i], 500.0f);
      if (pass == 1) noise[i] = v;
    }
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    float chop = 0.5f + 0.5f * static_cast<float>(std::cos(kTau * 14.0 * t));
    // Cubing narrows the pulse: half level drops to 0.125 while the top stays at 1. The noise gain
    // below then runs from 0.3 between blades to 2.8 on a beat.
    chop = chop * chop * chop;
    b[i] = noise[i] * (0.3f + 2.5f * chop) + Sine(55.0 * t) * 0.25f;
  }
  return Finish(Sound::RotorLoop, b, 0.6f);
}

// 8 s at 120 beats a minute: C, A minor, F, G, two seconds each. Notes written past the
// end wrap to the start, so the loop joins seamlessly.
AudioClip MenuLoop() {
  const float beat = 0.5f, len = 16 * beat;
  Buffer b(len, true);
  Noise rng(0x3E4Eu);
  const float roots[] = {65.41f, 55.0f, 43.65f, 49.0f};
  const float chords[4][3] = {
      {523.25f, 659.25f, 783.99f}, {440.0f, 523.25f, 659.25f}, {349.23f, 440.0f, 523.25f}, {392.0f, 493.88f, 587.33f}};
  // Each bar is four beats, 2 s, and layers a bass note per beat, a broken chord in half beats,
  // two low thumps and off-beat hiss.
  for (int bar = 0; bar < 4; ++bar) {
    float barStart = bar * 4 * beat;
    for (int q = 0; q < 4; ++q)
      Tone(b, barStart + q * beat, 0.45f, roots[bar], roots[bar], 0.55f, 0.005f, 0.22f, Triangle);
    for (int e = 0; e < 8; ++e) {
      // Steps through the three chord notes in turn; the last two of the eight are the first and
      // second notes an octave up, so the C bar ends on 1046.5 and 1318.5 Hz.
      float f = chords[bar][e % 3] * (e >= 6 ? 2.0f : 1.0f);
      // The last note of the last bar starts at 7.75 s and lasts 0.3 s, so its final 0.05 s wraps
      // on to the opening.
      Tone(b, barStart + e * beat * 0.5f, 0.3f, f, f, 0.16f, 0.004f, 0.12f, Square, 2800.0f);
    }
    for (int k = 0; k < 2; ++k) Tone(b, barStart + k * 2 * beat, 0.3f, 120.0f, 45.0f, 0.7f, 0.002f, 0.1f, Sine);
    for (int h = 0; h < 4; ++h)
      NoiseBurst(b, rng, barStart + h * beat + beat * 0.5f, 0.06f, 0.08f, 0.001f, 0.015f, 9000.0f, 9000.0f, 5000.0f);
  }
  return Finish(Sound::MenuLoop, b, 0.6f);
}

// A building coming down: a deep rumble under a long tumble of masonry.
AudioClip Collapse() {
  Buffer b(2.4f, false);
  Noise rng(0xC011Au);
  NoiseBurst(b, rng, 0, 2.4f, 0.9f, 0.02f, 0.9f, 900.0f, 120.0f);
  Tone(b, 0, 1.6f, 55.0f, 30.0f, 0.8f, 0.01f, 0.6f, Sine);
  for (int k = 0; k < 24; ++k) {  // falling pieces
    // Pieces thin out in level, from about 0.39 for one at 0.05 s to 0.1 at 1.8 s, so the tumble
    // settles with the rumble.
    float at = rng.uniform(0.05f, 1.8f);
    NoiseBurst(b, rng, at, 0.06f, 0.4f * (1.0f - at / 2.4f), 0.001f, 0.02f, 2600.0f, 1200.0f, 300.0f);
  }
  return Finish(Sound::Collapse, b);
}

// Something soft bursting: a wet slap and a falling gurgle.
AudioClip Splash() {
  Buffer b(0.6f, false);
  Noise rng(0x59A5u);
  NoiseBurst(b, rng, 0, 0.5f, 1.0f, 0.002f, 0.12f, 4500.0f, 900.0f, 300.0f);
  Tone(b, 0, 0.35f, 520.0f, 160.0f, 0.5f, 0.003f, 0.1f, Sine);
  for (int k = 0; k < 6; ++k) {
    float at = rng.uniform(0.08f, 0.4f);
    // Each short blip starts at a random pitch and falls to 300 Hz, giving the bubbling.
    Tone(b, at, 0.08f, rng.uniform(700.0f, 1400.0f), 300.0f, 0.25f, 0.002f, 0.03f, Sine);
  }
  return Finish(Sound::Splash, b);
}

// An electric crackle: a buzzing square wave over hiss, in stuttering bursts.
AudioClip Zap() {
  Buffer b(0.5f, false);
  Noise rng(0x2A9u);
  for (int k = 0; k < 5; ++k) {
    // Bursts are 0.08 s apart with up to 0.02 s of jitter. As the buzz lasts 0.07 s, neighbours
    // may overlap by 0.01 s or leave up to 0.03 s between them.
    float at = k * 0.08f + rng.uniform(0.0f, 0.02f);
    Tone(b, at, 0.07f, 180.0f, 140.0f, 0.6f, 0.001f, 0.03f, Square, 5000.0f);
    NoiseBurst(b, rng, at, 0.06f, 0.5f, 0.001f, 0.02f, 9000.0f, 6000.0f, 2500.0f);
  }
  return Finish(Sound::Zap, b, 0.75f);
}

// Three falling notes and a low held one: the run is over.
AudioClip Lose() {
  Buffer b(1.6f, false);
  const float notes[] = {392.0f, 349.23f, 311.13f, 261.63f};
  for (int k = 0; k < 4; ++k) {
    // The last note starts at 0.66 s and fills the rest of the clip, sagging by 6% from 261.63 to
    // about 246 Hz.
    float at = k * 0.22f, len = k == 3 ? 1.6f - at : 0.3f;
    auto voice = [](double ph) { return 0.6f * Triangle(ph) + 0.4f * Saw(ph); };
    Tone(b, at, len, notes[k], k == 3 ? notes[k] * 0.94f : notes[k], 0.6f, 0.005f, k == 3 ? 0.5f : 0.15f, voice,
         3000.0f);
  }
  return Finish(Sound::Lose, b, 0.75f);
}

// A level won: a rising call and a held major chord.
AudioClip Fanfare() {
  Buffer b(2.0f, false);
  auto brass = [](double ph) { return 0.5f * Saw(ph) + 0.5f * Square(ph); };
  const float call[] = {392.0f, 523.25f, 659.25f};
  // Each call note overlaps the next by 0.02 s; the last ends at 0.44 s, just before the chord
  // enters at 0.45 s.
  for (int k = 0; k < 3; ++k) Tone(b, k * 0.14f, 0.16f, call[k], call[k], 0.5f, 0.004f, 0.12f, brass, 3500.0f);
  for (float f : {523.25f, 659.25f, 783.99f})
    Tone(b, 0.45f, 1.55f, f, f, 0.32f, 0.01f, 0.7f, brass, 3000.0f);
  return Finish(Sound::Fanfare, b, 0.75f);
}

}  // namespace

// A value outside the table, Sound::Count included, reads as "none", a name SoundFromName doesn't
// accept.
std::string_view SoundName(Sound s) {
  size_t i = static_cast<size_t>(s);
  return i < kNames.size() ? kNames[i] : std::string_view("none");
}

// The match is exact, case included. On failure `out` is left untouched, so callers must check the
// result before using it.
bool SoundFromName(std::string_view name, Sound& out) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) {
      out = static_cast<Sound>(i);
      return true;
    }
  return false;
}

// Does the whole synthesis again on each call; AudioLibrary keeps the results. A new sound needs a
// case here as well as its name in kNames.
AudioClip Synthesize(Sound s) {
  switch (s) {
    case Sound::Roar:
      return Roar();
    case Sound::Explosion:
      return Explosion();
    case Sound::Crunch:
      return Crunch();
    case Sound::Click:
      return Click();
    case Sound::Coin:
      return Coin();
    case Sound::Warning:
      return Warning();
    case Sound::Chime:
      return Chime();
    case Sound::LevelUp:
      return LevelUp();
    case Sound::Impact:
      return Impact();
    case Sound::Rocket:
      return Rocket();
    case Sound::Shot:
      return Shot();
    case Sound::Jump:
      return Jump();
    case Sound::Land:
      return Land();
    case Sound::Tick:
      return Tick();
    case Sound::TransformLoop:
      return TransformLoop();
    case Sound::MenuLoop:
      return MenuLoop();
    case Sound::Collapse:
      return Collapse();
    case Sound::Splash:
      return Splash();
    case Sound::Zap:
      return Zap();
    case Sound::Lose:
      return Lose();
    case Sound::Fanfare:
      return Fanfare();
    case Sound::RotorLoop:
      return RotorLoop();
    case Sound::Count:
      break;
  }
  // Reached for Sound::Count or a value outside the enum: a clip without samples, whose length is
  // 0.
  return {};
}

}  // namespace gs
