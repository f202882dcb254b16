#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"

namespace gs {

// A run's input as text (docs/replays.md): a header of named settings, then every device
// event with the frame it was queued for, the frames whose length differs from the usual
// one, and screen size changes. Numbers are written so that reading them back gives the
// same bits, which is what makes a replay exact.
class InputRecording {
 public:
  static constexpr std::string_view kMagic = "gigastomp-replay";
  static constexpr int kVersion = 1;
  // A recording longer than this is refused (about eight hours at 60 frames a second).
  static constexpr long kMaxFrames = 2'000'000;
  static constexpr size_t kMaxBytes = 256u << 20;

  struct Event {
    long frame = 0;
    InputSystem::DeviceEvent event{InputSystem::DeviceEvent::KeyEv};
  };
  struct FrameTime {
    long frame = 0;
    double seconds = 0;
  };
  struct Size {
    long frame = 0;
    int width = 0, height = 0;
  };

  // Settings in the order written ("seed", "scene", ...); what they mean is the caller's.
  std::vector<std::pair<std::string, std::string>> header;
  double frameTime = 1.0 / 60.0;  // every frame not listed in frameTimes
  long frames = 0;                // frames the run lasted
  std::vector<Event> events;      // in queue order
  std::vector<FrameTime> frameTimes;
  std::vector<Size> sizes;

  void Set(const std::string& key, std::string value);
  // nullptr when the header does not name it.
  const std::string* Get(std::string_view key) const;
  double FrameTimeOf(long frame);  // sequential reads are fast

  std::string Write() const;
  // `name` only labels the problems ("NAME:LINE: what is wrong").
  static std::optional<InputRecording> Parse(std::string_view text, const std::string& name, std::string& error);
  static bool Save(const InputRecording& r, const std::string& path, std::string& error);
  static std::optional<InputRecording> Load(const std::string& path, std::string& error);

 private:
  size_t nextTime_ = 0;
};

}  // namespace gs
