/*
 * Accepts animation calls without playing anything: values passed to the setters are dropped, the
 * getters give false or 0, LoadController reports success for any path, and the state stays "Idle"
 * at time 0.
 */
#pragma once
#include <string>
#include <string_view>
#include "platform/object/Component.h"
namespace gs {
class App;
struct AnimatorStateInfo {
  std::string_view name = "Idle";
  float normalizedTime = 0;
};
class Animator : public Component {
 public:
  void SetBool(std::string_view, bool) {}
  bool GetBool(std::string_view) const { return false; }
  void SetTrigger(std::string_view) {}
  void SetFloat(std::string_view, float) {}
  float GetFloat(std::string_view) const { return 0; }
  bool LoadController(const std::string&) { return true; }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int = 0) const { return {}; }
};
inline void InstallAnimation(App&) {}
}
