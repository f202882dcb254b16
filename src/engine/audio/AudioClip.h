#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gs {

// Decoded sound: 16-bit PCM, interleaved when there is more than one channel.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  bool loopable = false;  // the end joins the start without a click
  std::vector<int16_t> samples;

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f; }
  // The largest sample from `seconds` into the clip to its end, as a share of full scale: what
  // a sound that has played that long can still add to the mix (0 past its end). Worked out
  // once, on the main thread; `PrepareEnvelope` does it ahead of play.
  float peakAfter(float seconds) const {
    if (tail_.empty()) PrepareEnvelope();
    if (seconds <= 0) return tail_.front();
    const size_t i = static_cast<size_t>(seconds * static_cast<float>(sampleRate) / kEnvelopeStep);
    return i < tail_.size() ? tail_[i] : 0.0f;
  }
  void PrepareEnvelope() const {
    const size_t n = frames(), ch = static_cast<size_t>(std::max(channels, 1));
    tail_.assign(n / kEnvelopeStep + 1, 0.0f);
    float m = 0;
    for (size_t f = n; f-- > 0;) {
      for (size_t c = 0; c < ch; ++c) {
        const int s = samples[f * ch + c];
        m = std::max(m, static_cast<float>(s < 0 ? -s : s) / 32767.0f);
      }
      if (f % kEnvelopeStep == 0) tail_[f / kEnvelopeStep] = std::min(1.0f, m);
    }
  }
  static constexpr size_t kEnvelopeStep = 441;  // 10 ms at 44.1 kHz

  // The largest sample as a share of full scale (worked out once, on the main thread).
  float peak() const {
    if (peak_ < 0) {
      int m = 0;
      for (int16_t s : samples) m = std::max(m, s < 0 ? -static_cast<int>(s) : static_cast<int>(s));
      peak_ = std::min(1.0f, static_cast<float>(m) / 32767.0f);
    }
    return peak_;
  }

 private:
  mutable float peak_ = -1;
  mutable std::vector<float> tail_;  // per 10 ms step: the largest sample from there on
};

}  // namespace gs
