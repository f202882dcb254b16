#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class health;

// The autoplay bot's view of what it can go for: per tag, the tagged objects with their hit
// points, looked up once and kept until an object joins or leaves that tag. A search over
// them then costs no component lookup per object.
class BotTargets {
 public:
  struct Target {
    GameObject* object;
    Handle<health> hp;  // empty for prey without hit points
  };

  // The targets of `tag` (active or not; callers check), brought up to date first.
  const std::vector<Target>& Of(std::string_view tag);

 private:
  struct Entry {
    std::string tag;
    uint64_t version = 0;
    std::vector<Target> targets;
  };
  std::vector<Entry> entries_;
};

}  // namespace gs
