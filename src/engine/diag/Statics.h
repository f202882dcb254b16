#pragma once

namespace gs {

// Static fields of game classes live as long as the process, as on the phone. Each class
// registers a reset function here; creating an App runs them all, so every test and every
// run starts from a clean process state.
class Statics {
 public:
  using ResetFn = void (*)();
  static bool Register(ResetFn fn);
  static void ResetAll();
};

}  // namespace gs

// Usage, in the class's .cpp:  GS_RESET_STATICS(GameManager) { GameManager::Instance = nullptr; }
#define GS_RESET_STATICS(Name)                                                      \
  static void Name##_ResetStatics();                                                \
  [[maybe_unused]] static const bool Name##_statics_registered =                    \
      ::gs::Statics::Register(&Name##_ResetStatics);                                \
  static void Name##_ResetStatics()
