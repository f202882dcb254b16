/*
 * Saves a picture for a key press under a number that counts up. Start settles the prefix before
 * it scans the folder, because the scan matches file names against that prefix to find the next
 * free number.
 */
#include "progression/SaveScreenshot.h"

#include <system_error>

#include "core/Controls.h"
#include "engine/hub/App.h"
#include "engine/hub/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/diag/Log.h"
#include "engine/ui/UiSystem.h"

namespace gs {

bool SaveScreenshot::IsSafePrefix(const std::string& p) {
  if (p.empty() || p.size() > 64) return false;
  for (char c : p)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

std::filesystem::path SaveScreenshot::folder() const { return App::current().dataDir() / "screenshots"; }

void SaveScreenshot::Start() {
  if (!IsSafePrefix(screenFilePrefix)) {
    Log::Error("Screenshots: prefix '" + screenFilePrefix + "' is not a plain name; using 'screenshot_'");
    screenFilePrefix = "screenshot_";
  }
  // Number on from the highest picture already saved, so none is overwritten.
  std::error_code ec;
  // With the error code passed in, a folder that does not exist yet gives an empty loop instead of
  // an exception, and numbering starts at 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= screenFilePrefix.size() + 4 || name.rfind(screenFilePrefix, 0) != 0 ||
        name.substr(name.size() - 4) != ".png")
      continue;
    // For "screenshot_12.png" this takes 17 - 11 - 4 = 2 characters, "12", which makes 13 the next
    // number.
    const std::string digits = name.substr(screenFilePrefix.size(), name.size() - screenFilePrefix.size() - 4);
    // Nine digits at most keeps std::stoi and the added 1 within a 32-bit int.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    screenshotId = std::max(screenshotId, std::stoi(digits) + 1);
  }
}

void SaveScreenshot::Update() {
  if (!Controls::Down(Action::Screenshot)) return;
  // Typing a name with a C in it, or binding C to something, is not a screenshot.
  if (UiSystem* ui = UiSystem::current(); ui && ui->keysTaken()) return;
  std::error_code ec;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(folder(), ec);
  if (ec) {
    Log::Error("Screenshots: cannot make " + folder().string() + ": " + ec.message());
    return;
  }
  ScreenCapture::Request(folder() / (screenFilePrefix + std::to_string(screenshotId) + ".png"));
  ++screenshotId;
}

}  // namespace gs
