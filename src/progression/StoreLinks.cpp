/*
 * Turns store ids into page addresses and opens them. The page builders check the id first and
 * return nothing for a bad one, and Open accepts that empty result, so a caller can chain the two
 * without a test of its own.
 */
#include "progression/StoreLinks.h"


#include "engine/hub/Application.h"
#include "engine/hub/StoreLink.h"
#include "engine/diag/Log.h"

namespace gs::StoreLinks {

namespace {
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsPackageId(std::string_view id) { return StoreLink::IsPackageId(std::string(id)); }

bool IsDeveloperId(std::string_view id) {
  if (id.empty() || id.size() > 20) return false;
  for (char c : id)
    if (!Digit(c)) return false;
  return true;
}

std::string PercentEncode(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char ch : s) {
    // Plain char may be signed, and a negative byte would make the shift below index before the
    // start of hex. Unsigned, byte 0xC3 is 195: 195 >> 4 is 12 and 195 & 15 is 3, which gives
    // "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if (Letter(ch) || Digit(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      out += ch;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::optional<std::string> DetailsPage(std::string_view packageId) {
  if (!IsPackageId(packageId)) return std::nullopt;
  return std::string(StoreLink::StoreBase()) + "details?id=" + PercentEncode(packageId);
}

std::optional<std::string> DeveloperPage(std::string_view developerId) {
  if (!IsDeveloperId(developerId)) return std::nullopt;
  return std::string(StoreLink::StoreBase()) + "dev?id=" + PercentEncode(developerId);
}

bool Open(const std::optional<std::string>& address, std::string_view what) {
  if (!address) {
    Log::Error("Store link " + std::string(what) + ": no valid store id configured; nothing opened");
    return false;
  }
  return Application::OpenURL(*address);
}

}  // namespace gs::StoreLinks
