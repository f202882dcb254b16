#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace gs {

// The store ids the menu links to; the addresses around them are the game's own.
struct StoreIds {
  std::string developer;  // the maker's developer page (digits)
  std::string orvane;     // package ids of the maker's other games
  std::string tesswick;
  std::string plunkWar;
};

// Store addresses built from ids. Only well-formed ids are accepted, and the address is
// always the fixed store scheme and host with the id percent-encoded into it, so nothing
// from content can steer the address anywhere else.
namespace StoreLinks {

// An app's package id, as the engine's store link accepts it: two or more dot-separated
// parts, each a letter followed by letters, digits or underscores; at most 150 characters.
bool IsPackageId(std::string_view id);
// A developer page id: 1 to 20 digits.
bool IsDeveloperId(std::string_view id);
// Everything but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view s);

// The store page of an app, or nothing for an id that is not a package id.
std::optional<std::string> DetailsPage(std::string_view packageId);
// The maker's page, or nothing for an id that is not a developer id.
std::optional<std::string> DeveloperPage(std::string_view developerId);

// Opens the address through the platform; logs and opens nothing when there is none.
bool Open(const std::optional<std::string>& address, std::string_view what);

}  // namespace StoreLinks
}  // namespace gs
