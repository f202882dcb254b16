#pragma once
#include <string>
#include <string_view>

namespace gs {

// Store pages of our games. A package id from content is accepted only when it looks like
// one (dot-separated names of letters, digits and underscores, each starting with a letter),
// and the address is built here with a fixed scheme, so nothing from content decides where
// the opener goes.
class StoreLink {
 public:
  static bool IsPackageId(const std::string& id);
  // What store addresses start with: the store app's own scheme on the desktop and phones;
  // in the browser, which cannot open that, the same store's web pages.
  static std::string_view StoreBase();
  // The store's details page for `id`, or empty when `id` is not a package id.
  static std::string DetailsAddress(const std::string& id);
  // Opens the details page; false (and logged) for an empty or invalid id.
  static bool OpenDetails(const std::string& id);
};

}  // namespace gs
