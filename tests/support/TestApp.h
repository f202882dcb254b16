#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/hub/App.h"
#include "engine/diag/Log.h"
#include "support/TempDir.h"

namespace gs {

struct TestAppOptions {
  uint64_t seed = 12345;
  bool echoLog = false;
};

// Headless App for tests: fixed 1/60 s frames, seeded random, its own temporary data
// folder and a capture of every log line.
class TestApp : private test::TempDir, public App {
 public:
  explicit TestApp(TestAppOptions options = {});
  ~TestApp() override;

  static constexpr double kFrame = 1.0 / 60.0;
  void frames(int n);
  // Whole frames covering `s` seconds (rounded to the nearest frame).
  void seconds(double s);

  const std::filesystem::path& dataFolder() const { return test::TempDir::path(); }
  Log::Capture& log() { return *capture_; }

 private:
  std::unique_ptr<Log::Capture> capture_;
};

}  // namespace gs
