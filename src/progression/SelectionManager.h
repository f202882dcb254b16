#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Material;
class MeshRenderer;
class Text;
class VirtualCamera;

// The skin shop of the menu's creature: page through the skins, buy one with coins (its own
// balance under "coins"), wear it.
class SelectionManager : public Component {
 public:
  int CarNum = 0;
  std::vector<std::shared_ptr<Material>> _character;
  std::vector<int> Price;
  Handle<GameObject> _skin;  // the model; its body-coloured parts wear the skin
  Handle<VirtualCamera> SelectionCam;
  Handle<VirtualCamera> MenuCam;
  Handle<Text> _PriceText;
  Handle<GameObject> selectbtn;
  Handle<GameObject> BuyBtn;
  Handle<GameObject> _selected;
  Handle<GameObject> nocashD;
  Handle<GameObject> unlockedD;
  Handle<GameObject> menuPanel;
  Handle<GameObject> SelectionPanel;
  Handle<Text> T_Coins;
  static bool firstTime;

  void Start() override;

  void OpenSkinsPanel();
  void BackBtn(int z);
  void NextCar();
  void PreCar();
  void Buy();
  void OnSelectPlayer();
  void UpdateChrs();
  void updateStats();

  // The stored worn skin, or 0 when it is not one of the list.
  int WornSkin() const;

 private:
  void FindSkinParts();
  void AnnounceCoins();
  std::vector<Handle<MeshRenderer>> skinParts_;
};

}  // namespace gs
