#pragma once
#include <functional>
#include <string>
#include <vector>

namespace gs {

// Smoothed frame figures for the developer overlay: CPU time spent building a frame and
// frames per second, averaged over half-second windows so the numbers are readable.
class FrameTimer {
 public:
  void AddFrame(double cpuSeconds, double realSeconds);
  double cpuMilliseconds() const { return cpuMs_; }
  double framesPerSecond() const { return fps_; }

 private:
  double windowReal_ = 0, windowCpu_ = 0;
  int windowFrames_ = 0;
  double cpuMs_ = 0, fps_ = 0;
};

// The F1 overlay: frame time, frames per second, counts of objects, components and
// physics bodies, and counters other systems register (draw calls, instances).
class DevOverlay {
 public:
  using Counter = std::function<long long()>;
  // A named count shown on its own line; registering a name again replaces it.
  static void AddCounter(const std::string& name, Counter read);
  static void RemoveCounter(const std::string& name);
  // Lines of text under a name (a system's recent events); registering again replaces them.
  using LineSource = std::function<std::vector<std::string>()>;
  static void AddLines(const std::string& name, LineSource read);

  // The overlay's text, one entry a line (also what Draw shows).
  static std::vector<std::string> Lines(const FrameTimer& timer);
  // Draws the overlay as an ImGui window in the top-left corner (inside an ImGui frame).
  static void Draw(const FrameTimer& timer);
};

}  // namespace gs
