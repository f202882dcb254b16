#pragma once
#include <functional>
#include <string>

namespace gs {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

// Services the game asks of the platform: quit, open a store page, reachability, the
// app's package id. The URL opener is replaceable so tests can record what was opened.
class Application {
 public:
  using UrlOpener = std::function<bool(const std::string&)>;

  static void Quit();
  // Only http(s) and market addresses are handed to the desktop; anything else is refused.
  static bool OpenURL(const std::string& url);
  static void SetUrlOpener(UrlOpener opener);
  static NetworkReachability internetReachability();
  static void SetReachability(NetworkReachability r);
  static const std::string& identifier();
  static void SetIdentifier(std::string id);
};

}  // namespace gs
