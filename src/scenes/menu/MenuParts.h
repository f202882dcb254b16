#pragma once
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/UiLayout.h"

namespace gs {

class Button;
class GameObject;
class MenuBackKey;
class MenuManager;
struct GameContent;

// What the menu's build steps hand to each other. Each panel is built by its own function
// (one file each, below) and wires the MenuManager fields it owns.
struct MenuBuild {
  const GameContent* content = nullptr;
  GameObject* managers = nullptr;  // MenuManager, sounds, the back key
  MenuManager* menu = nullptr;
  MenuBackKey* backKey = nullptr;
  GameObject* canvas = nullptr;    // the menu's screen canvas; panels are its children in draw order
  GameObject* stage = nullptr;     // the creature stage (3D)
  // Where the main panel leaves room for the extras (prize wheel, skins, avatar, house ads).
  GameObject* extrasButtons = nullptr;  // a grid of 250×110 cells, right of the creature
  GameObject* profileSlot = nullptr;    // the avatar's square in the profile card
  GameObject* houseAds = nullptr;       // the house banner sits in its bottom left, the icon on its right
  Button* optionsButton = nullptr;      // the main panel's OPTIONS, wired by BuildOptions
};

namespace MenuPanels {
void BuildStage(MenuBuild& b);            // MenuStage.cpp: camera rigs, light, pedestal, creature models
// Points a camera rig of another part of the menu (the skin shop's "MenuCam") at the stage
// the way the menu's own rig does, so whichever is live the menu looks the same.
void UseAsMenuView(GameObject* rig);
void BuildMainPanel(MenuBuild& b);        // MenuMainPanel.cpp
void BuildRosterPanel(MenuBuild& b);      // RosterPanel.cpp (stand-in until the roster's own)
void BuildModeSelectPanel(MenuBuild& b);  // ModeSelectPanel.cpp
void BuildCareerTypePanel(MenuBuild& b);  // CareerTypePanel.cpp
void BuildLevelSelectPanel(MenuBuild& b); // LevelSelectPanel.cpp
void BuildShopPanel(MenuBuild& b);        // ShopPanel.cpp (stand-in until the power-up shop's own)
void BuildOptions(MenuBuild& b);          // MenuOptions.cpp: the options screen
void BuildOverlays(MenuBuild& b);         // MenuOverlays.cpp: loading screen, quit question
}  // namespace MenuPanels

// Shared look of the menu screens.
namespace MenuStyle {
inline const Color kBackdrop = Color::Hex(0x0B132B);
inline const Color kCard = Color::Hex(0x14213D, 0.9f);
inline const Color kGold = Color::Hex(0xFFD23F);
inline const Color kGood = Color::Hex(0x2A9D8F);
inline const Color kBlue = Color::Hex(0x2F6FE0);
inline const Color kWarm = Color::Hex(0xF4A261);
inline const Color kHot = Color::Hex(0xE76F51);
inline const Color kGrey = Color::Hex(0x5C677D);

// A menu operation for a button: runs on the menu that is up, if any.
std::function<void()> OnMenu(void (MenuManager::*op)());
// A full-screen panel with a title, hidden until its button opens it.
GameObject* Screen(GameObject* parent, const std::string& name, const std::string& title);
// The back button in a screen's top-left corner; registers the screen with the back key.
void AddBack(MenuBuild& b, GameObject* screen, const std::string& layer, std::function<void()> onClick);
}  // namespace MenuStyle

}  // namespace gs
