#pragma once
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"

namespace gs {

class GameObject;

// What a component implements to hear the state messages of its object's animator: every
// receiver on the object is told each message; one it does not know it ignores.
class StateMessageReceiver {
 public:
  virtual ~StateMessageReceiver() = default;
  virtual void OnStateMessage(std::string_view message, bool value) = 0;
};

// Attached to an animation state (controller type "StateBehavior", params {"State": name}):
// tells the animated object `State` true when the state is entered and false when it is
// left. No receiver is not an error.
class StateBehavior : public AnimatorStateBehaviour {
 public:
  std::string State;

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

  // Sends `message` with `value` to every receiver among the object's components.
  static void SendMessage(GameObject& target, std::string_view message, bool value);
  // Makes the type known to animator controllers (once per App).
  static void Register();
};

}  // namespace gs
