/*
 * Configures an App on a temporary folder and steps it by whole frames.
 */
#include "support/TestApp.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace gs {

static AppConfig TestConfig(const std::filesystem::path& dir, const TestAppOptions& o) {
  AppConfig c;
  c.seed = o.seed;
  c.dataDir = dir;
  c.headless = true;
  c.echoLog = o.echoLog;
  return c;
}

// TempDir is the first base, so its path is ready for App's config and it is destroyed after App.
TestApp::TestApp(TestAppOptions options)
    : test::TempDir(), App(TestConfig(test::TempDir::path(), options)), capture_(std::make_unique<Log::Capture>()) {}

TestApp::~TestApp() = default;

void TestApp::frames(int n) {
  for (int i = 0; i < n; ++i) Frame(kFrame);
}

// 0.02 s is 1.2 frames, so one runs.
void TestApp::seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }

}  // namespace gs
