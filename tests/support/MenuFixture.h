#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/hub/Application.h"
#include "shell/CommandLine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameSetup.h"
#include "scenes/SceneRegistry.h"
#include "support/IoFixture.h"

namespace gs::test {

// The game as `gigastomp` sets it up, on the small test content, driven through the
// pointer like a player; store pages go to a recording opener. The ad network is offline
// unless the flags say otherwise, since a full-screen advertisement takes every press, and
// the player has answered the consent question unless `askConsent` is set.
class MenuFixture : public IoTest {
 protected:
  void Launch(std::vector<std::string> args, const std::string& content = GS_FIXTURE_DIR "/content") {
    if (std::find(args.begin(), args.end(), "--ads") == args.end()) args.insert(args.end(), {"--ads", "offline"});
    // The consent question takes every press until answered; tests of it set `askConsent`.
    if (!askConsent && std::find(args.begin(), args.end(), "--consent") == args.end())
      args.insert(args.end(), {"--consent", "yes"});
    ParseResult r = ParseCommandLine(args);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(SetUpGame(app, r.options, content), 0);
    Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    SceneManager::LoadSceneNow(StartSceneFor(r.options));
    frame();
  }
  // The menu, with its main panel up (the starter shows it after a second).
  void LaunchMenu() {
    Launch({"--scene", "menu"});
    app.seconds(1.1);
  }
  bool Shown(const char* name) {
    GameObject* g = GameObject::Find(name);
    return g && g->activeInHierarchy();
  }
  // Clicks the middle of a shown widget, found by name.
  void Press(const char* name) {
    GameObject* g = GameObject::Find(name);
    ASSERT_TRUE(g && g->activeInHierarchy()) << name << " is not on screen";
    ClickAt(g->GetComponent<RectTransform>()->screenCenter());
  }
  // Frames until the scene is up, at most `seconds`.
  bool WaitForScene(int index, double seconds = 10) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      if (SceneManager::GetActiveScene().buildIndex == index) return true;
      frame();
    }
    return SceneManager::GetActiveScene().buildIndex == index;
  }
  std::vector<std::string> opened;
  bool askConsent = false;
};

// Each menu screen and the buttons a player presses from the main menu to open it.
struct MenuRoute {
  const char* panel;
  std::vector<const char*> presses;
};

inline const std::vector<MenuRoute>& MenuRoutes() {
  static const std::vector<MenuRoute> routes = {
      {"MainMenuPanel", {}},
      {"PlayerSelectionPanel", {"CreaturesButton"}},
      {"ShopPanel", {"ShopButton"}},
      {"SpinPanel", {"Spin"}},
      {"SkinPanel", {"Skins"}},
      {"AvatarPanel", {"ProfilePicture"}},
      {"ModeSelectionPanel", {"PlayButton"}},
      {"VantorLevelSelPanel", {"PlayButton", "CareerButton", "VantorCareer"}},
  };
  return routes;
}

}  // namespace gs::test
