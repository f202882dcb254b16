/*
 * Turns a package id into a store address and opens it: OpenDetails asks DetailsAddress, which
 * gives an empty string unless IsPackageId accepts the id, and a non-empty address goes on to
 * Application::OpenURL.
 */
#include "engine/hub/StoreLink.h"

#include "engine/hub/Application.h"
#include "engine/diag/Log.h"

namespace gs {

namespace {
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool StoreLink::IsPackageId(const std::string& id) {
  if (id.empty() || id.size() > 150) return false;
  int parts = 0;
  bool atStart = true;
  for (char c : id) {
    if (c == '.') {
      if (atStart) return false;  // empty part
      atStart = true;
      continue;
    }
    if (atStart) {
      if (!Letter(c)) return false;
      ++parts;
      atStart = false;
    } else if (!Letter(c) && !Digit(c) && c != '_') {
      return false;
    }
  }
  // A trailing dot leaves atStart set, so "com." fails; "game" fails with one part, and "com.game"
  // passes with two.
  return !atStart && parts >= 2;
}

// Both bases begin with a prefix that Application::OpenURL lets through; another scheme would be
// refused there.
std::string_view StoreLink::StoreBase() {
#ifdef __EMSCRIPTEN__
  return "https://play.google.com/store/apps/";
#else
  return "market://";
#endif
}

std::string StoreLink::DetailsAddress(const std::string& id) {
  // The pattern admits only characters that need no escaping in a query.
  return IsPackageId(id) ? std::string(StoreBase()) + "details?id=" + id : std::string();
}

bool StoreLink::OpenDetails(const std::string& id) {
  if (id.empty()) return false;
  const std::string address = DetailsAddress(id);
  if (address.empty()) {
    Log::Error("Store link refused: '" + id + "' is not a package id");
    return false;
  }
  return Application::OpenURL(address);
}

}  // namespace gs
