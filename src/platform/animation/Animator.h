#pragma once
#include <string>
#include "platform/object/Component.h"
namespace gs {
class Animator : public Component {
 public:
  void SetBool(const std::string&, bool) {}
  void SetTrigger(const std::string&) {}
  void SetFloat(const std::string&, float) {}
  float GetFloat(const std::string&) const { return 0; }
};
}
