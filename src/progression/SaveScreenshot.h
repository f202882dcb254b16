#pragma once
#include <filesystem>
#include <string>

#include "engine/object/GameObject.h"

namespace gs {

// C saves a numbered screenshot into the data folder's "screenshots" folder, numbering on
// from the highest file already there so earlier pictures survive a restart.
class SaveScreenshot : public Component {
 public:
  std::string screenFilePrefix = "screenshot_";

  void Start() override;
  void Update() override;

  int nextId() const { return screenshotId; }
  std::filesystem::path folder() const;
  // Letters, digits, '_' and '-' only: a prefix can never name another folder.
  static bool IsSafePrefix(const std::string& prefix);

 private:
  int screenshotId = 0;
};

}  // namespace gs
