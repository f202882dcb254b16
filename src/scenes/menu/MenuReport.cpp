/*
 * Registers the menu's share of the JSON report, then the roster's and the options panel's. The
 * values are read inside the provider, so they reflect the scene and stored progress when it runs,
 * not when it was registered.
 */
#include "scenes/menu/MenuReport.h"

#include "core/Keys.h"
#include "engine/hub/Report.h"
#include "engine/hub/UrlRecorder.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "progression/ExperienceManager.h"
#include "progression/MenuBackKey.h"
#include "scenes/SceneRegistry.h"
#include "scenes/OptionsPanel.h"
#include "scenes/menu/RosterReport.h"

namespace gs {

void AddMenuReport() {
  Report::AddProvider([](nlohmann::json& j) {
    const int scene = SceneManager::GetActiveScene().buildIndex;
    if (scene == SceneIndex::Splash)
      j["panel"] = "splash";
    else if (scene == SceneIndex::Menu)
      j["panel"] = MenuBackKey::Instance ? MenuBackKey::Instance->VisiblePanel() : "none";
    else
      j["panel"] = SceneManager::GetActiveScene().name;
    const int level = Prefs::GetInt(Keys::XpLevel, Keys::XpLevelDefault);
    j["xp"] = Prefs::GetInt(Keys::Xp, 0);
    j["xpLevel"] = level;
    // Only the name lookup is clamped: a stored level of 0 is reported as 0 but gets level 1's
    // rank.
    j["rank"] = ExperienceManager::RankName(std::max(1, level));
    j["urlsOpened"] = UrlRecorder::opened();
  });
  AddRosterReport();
  OptionsPanel::AddReport();
}

}  // namespace gs
