#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Text;

// The advertising question: what the ads are, personalised or not, ACCEPT or NO THANKS.
// The menu asks on the first launch (nothing is requested until then); the options screen
// reopens it with `Open()` to change the answer.
class ConsentDialog : public Component {
 public:
  static ConsentDialog* instance;
  Handle<GameObject> panel;
  Handle<Text> currentText;  // the answer so far, when the dialog is reopened
  bool askWhenUnanswered = false;  // set in the menu: the first launch asks at once

  void Start() override;
  void OnDestroy() override;

  void Show();
  void Accept();
  void NoThanks();
  bool showing() const;
  // The entry for the options screen: shows this scene's dialog; false when it has none.
  static bool Open();
  // Times the dialog has been shown in this run (the report reads it).
  static int timesShown;

 private:
  void Close(bool personalised);
};

}  // namespace gs
