#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/engine/App.h"
#include "platform/loop/Log.h"

namespace gs {

// A folder under the system temp dir, removed with everything in it on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct TestAppOptions {
  uint64_t seed = 12345;
  bool echoLog = false;
};

// Headless App for tests: fixed 1/60 s frames, seeded random, its own temporary data
// folder and a capture of every log line.
class TestApp : private TempDir, public App {
 public:
  explicit TestApp(TestAppOptions options = {});
  ~TestApp() override;

  static constexpr double kFrame = 1.0 / 60.0;
  void frames(int n);
  // Whole frames covering `s` seconds (rounded to the nearest frame).
  void seconds(double s);

  const std::filesystem::path& dataFolder() const { return TempDir::path(); }
  Log::Capture& log() { return *capture_; }

 private:
  std::unique_ptr<Log::Capture> capture_;
};

}  // namespace gs
