/*
 * Keeps requested paths in one list, in order of request, until Take hands them over or a reset
 * drops them.
 */
#include "engine/hub/ScreenCapture.h"

#include "engine/diag/Statics.h"

namespace gs {

namespace {
std::vector<std::filesystem::path>& Queue() {
  static std::vector<std::filesystem::path> q;
  return q;
}
}  // namespace

GS_RESET_STATICS(ScreenCapture) { Queue().clear(); }

void ScreenCapture::Request(std::filesystem::path file) { Queue().push_back(std::move(file)); }
const std::vector<std::filesystem::path>& ScreenCapture::pending() { return Queue(); }
std::vector<std::filesystem::path> ScreenCapture::Take() {
  std::vector<std::filesystem::path> out;
  // Swapping with an empty vector clears the queue as it is handed out.
  out.swap(Queue());
  return out;
}

}  // namespace gs
