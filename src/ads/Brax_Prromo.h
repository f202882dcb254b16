#pragma once
#include <string>
#include <vector>

#include "ads/AdData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Image;
class Text;

// The promotion panel for one of our games, shown after some won levels.
class Brax_Prromo : public Component {
 public:
  Handle<GameObject> adPanel;
  Handle<Image> adImageComponent;
  Handle<Image> adiconComponent;
  Handle<Text> gameNameText;
  std::vector<Brax_AdData> ads;
  static Brax_Prromo* _instance;

  void Start() override;
  void OnDestroy() override;

  void ShowRandomAd();
  void OnDownloadButtonClick();
  void HideAd();

  const std::string& currentUrl() const { return currentAdURL; }

 private:
  std::string currentAdURL;
};

}  // namespace gs
