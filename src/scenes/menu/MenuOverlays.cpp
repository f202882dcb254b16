/*
 * Builds the two full-screen covers of the menu, both hidden at first: the quit question on the
 * menu's canvas and the loading screen on a canvas of its own. Neither is opened here; MenuManager
 * and the back key receive the pointers, so both must exist before this step.
 */
#include "engine/hub/Application.h"
#include "engine/ui/Button.h"
#include "progression/MenuBackKey.h"
#include "progression/MenuManager.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/CanvasFit.h"

namespace gs {

namespace {
using ui::Place;
using namespace MenuStyle;
}  // namespace

// The loading screen that hands over to the play scene, and the question before quitting.
void MenuPanels::BuildOverlays(MenuBuild& b) {
  GameObject* quit = ui::AddPanel(b.canvas, "QuitPanel", Place::Fill(), Color::Hex(0x000000, 0.75f))->gameObject();
  GameObject* box = ui::AddPanel(quit, "Box", Place::Centre({}, {900, 460}), kCard)->gameObject();
  ui::AddText(box, "Question", Place::Top({0, -50}, {860, 120}), "Quit the game?", 80);
  ui::AddButton(box, "QuitYes", Place::Bottom({-210, 60}, {360, 130}), "QUIT", [] { Application::Quit(); }, kHot);
  // Staying takes the first focus, so a hasty confirm press does not quit the game.
  ui::AddButton(box, "QuitNo", Place::Bottom({210, 60}, {360, 130}), "STAY", [h = Handle<GameObject>(quit)] {
    if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
    SetActive(h, false);
  }, kGood)->focusFirst = true;
  quit->SetActive(false);
  b.backKey->quitPanel = quit;

  GameObject* loading = ui::CreateCanvas("Loading", 100);
  // The menu canvas was fitted when it was created; this separate one needs the same call.
  CanvasFit::Apply(loading);
  GameObject* screen =
      ui::AddPanel(loading, "LoadingScreen", Place::Fill(), Color::Hex(0x0B132B))->gameObject();
  ui::AddText(screen, "Title", Place::Centre({0, 120}, {1000, 140}), "LOADING", 100, TextAnchor::MiddleCenter, kGold);
  b.menu->LoadingBarFillingImage =
      ui::AddBar(screen, "Bar", Place::Centre({0, -40}, {1100, 60}), kGold, Color::Hex(0x3A506B));
  b.menu->LoadingBarFillingImage->setFillAmount(0);
  b.menu->LoadingScreenPercentText = ui::AddText(screen, "Percent", Place::Centre({0, -140}, {400, 100}), "0%", 64);
  // Only the screen is switched off, not its canvas, so activating this one object brings up
  // title, bar and percentage together.
  screen->SetActive(false);
  b.menu->LoadingScreen = screen;
  b.backKey->loadingScreen = screen;
}

}  // namespace gs
