#pragma once
#include <filesystem>
#include <vector>

namespace gs {

// Screenshots the game asks for. Requests queue here; the window writes each one as a PNG
// after it has drawn the frame. Headless there is no picture, and requests are only
// recorded (tests read them).
class ScreenCapture {
 public:
  static void Request(std::filesystem::path file);
  static const std::vector<std::filesystem::path>& pending();
  // The window takes the queue once a frame.
  static std::vector<std::filesystem::path> Take();
};

}  // namespace gs
