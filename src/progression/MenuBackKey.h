#pragma once
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Button;

// The back key of the menu (Esc, a pad's B, the phone's back key): on a sub-panel it does
// what that panel's back button does; on the main panel it asks before quitting.
class MenuBackKey : public Component {
 public:
  struct Layer {
    std::string name;         // as the run report names it
    Handle<GameObject> panel;
    Handle<Button> back;      // pressed when the panel is the top one
  };
  static MenuBackKey* Instance;
  // Topmost first; the first shown layer is the one the key acts on.
  std::vector<Layer> layers;
  Handle<GameObject> mainPanel;
  Handle<GameObject> quitPanel;  // "Quit the game?" with its answers
  Handle<GameObject> loadingScreen;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

  // Acts as one press of the back key.
  void Back();
  // The panel on top: a layer's name, "quit", "loading", "main" or "none".
  std::string VisiblePanel() const;

 private:
  bool typing_ = false;  // a text field, or a binding being made, had the keys last frame
};

}  // namespace gs
