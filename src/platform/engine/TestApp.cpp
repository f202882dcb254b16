/*
 * Runs an App on a temporary folder that, as the first base class, is created before App opens it
 * and removed after App has closed.
 */
#include "platform/engine/TestApp.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace gs {

TempDir::TempDir() {
  // mkdtemp writes the final name into this buffer, so it must be a modifiable string.
  std::string tmpl = (std::filesystem::temp_directory_path() / "gigastomp-XXXXXX").string();
  if (char* p = mkdtemp(tmpl.data())) path_ = p;
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

static AppConfig TestConfig(const std::filesystem::path& dir, const TestAppOptions& o) {
  AppConfig c;
  c.seed = o.seed;
  c.dataDir = dir;
  c.headless = true;
  c.echoLog = o.echoLog;
  return c;
}

TestApp::TestApp(TestAppOptions options)
    : TempDir(), App(TestConfig(TempDir::path(), options)), capture_(std::make_unique<Log::Capture>()) {}

TestApp::~TestApp() = default;

void TestApp::frames(int n) {
  for (int i = 0; i < n; ++i) Frame(kFrame);
}

void TestApp::seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }

}  // namespace gs
