#pragma once

namespace gs {

class GameObject;
struct GameContent;

// Where the menu puts the extras' entry points.
struct MenuExtrasParts {
  GameObject* menuPanel = nullptr;  // hidden while the skin shop shows the model
  GameObject* buttons = nullptr;    // holds the SPIN and SKINS buttons (a column of 300×150 cells)
  GameObject* profile = nullptr;    // the profile picture's slot (a square)
  GameObject* canvas = nullptr;     // the menu's canvas: house banner and icon go here
};

// The menu's prize wheel, house banner and icon, skin shop with its stage, avatar picker
// and screenshot key, built from content and wired to the menu.
class MenuExtras {
 public:
  static void Build(const MenuExtrasParts& parts, const GameContent& content);
  // Report fields: the free spin, the last prize, the worn skin and the avatar.
  static void AddReport();
};

}  // namespace gs
