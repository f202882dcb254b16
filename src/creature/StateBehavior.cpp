/*
 * Turns animator state changes into messages: entering a state sends its State text with true and
 * leaving it sends false. SendMessage passes them to each component of the animator's object that
 * implements StateMessageReceiver. Register supplies the factory that builds a behaviour from a
 * controller's parameters.
 */
#include "creature/StateBehavior.h"

#include "engine/object/GameObject.h"

namespace gs {

void StateBehavior::SendMessage(GameObject& target, std::string_view message, bool value) {
  // By index: a receiver may add components while it handles the message.
  const auto& list = target.components();
  for (size_t i = 0; i < list.size(); ++i)
    if (auto* r = dynamic_cast<StateMessageReceiver*>(list[i].get())) r->OnStateMessage(message, value);
}

void StateBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  if (GameObject* g = animator.gameObject()) SendMessage(*g, State, true);
}

void StateBehavior::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  if (GameObject* g = animator.gameObject()) SendMessage(*g, State, false);
}

void StateBehavior::Register() {
  AnimatorStateBehaviour::Register("StateBehavior", [](const nlohmann::json& params) {
    auto b = std::make_unique<StateBehavior>();
    // A missing or non-string "State" is tolerated and leaves the member at its default.
    if (auto it = params.find("State"); it != params.end() && it->is_string()) b->State = it->get<std::string>();
    return b;
  });
}

}  // namespace gs
