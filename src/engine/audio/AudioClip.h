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
};

}  // namespace gs
