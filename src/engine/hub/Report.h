#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace gs {

// The `--report json` line. Subsystems add their fields as providers when they are set up.
class Report {
 public:
  using Provider = std::function<void(nlohmann::json&)>;
  static void AddProvider(Provider p);
  static nlohmann::json Build();
};

}  // namespace gs
