/*
 * Registers a callback that writes the roster and shop state into the run report's JSON. The
 * values are read each time the callback runs, not when it is registered, so they are current.
 */
#include "scenes/menu/RosterReport.h"

#include "core/Keys.h"
#include "engine/hub/Report.h"
#include "engine/store/Prefs.h"
#include "progression/PlayerSelManager.h"
#include "progression/PowerupManager.h"
#include "content/ContentLoader.h"
#include "scenes/play/PlayScene.h"

namespace gs {

void AddRosterReport() {
  Report::AddProvider([](nlohmann::json& j) {
    // Any saved value other than 0 counts as faction 1.
    j["selectedFaction"] = Prefs::GetInt(Keys::PlayerType) != 0 ? 1 : 0;
    j["selectedCreature"] = PlayerSelManager::selectedPlayer;
    nlohmann::json unlocked = nlohmann::json::array();
    // Without loaded content the outer array stays empty; otherwise it holds one list per faction,
    // even if nothing is unlocked there.
    if (const GameContent* c = PlayContent::Get())
      for (int f = 0; f < 2; ++f) {
        nlohmann::json list = nlohmann::json::array();
        const int n = static_cast<int>(c->roster.factions[static_cast<size_t>(f)].creatures.size());
        for (int i = 0; i < n; ++i)
          if (Prefs::GetInt(Keys::Cars(i, f)) != 0) list.push_back(i);
        unlocked.push_back(std::move(list));
      }
    j["unlockedCreatures"] = std::move(unlocked);
    j["bottles"] = {{"speed", Prefs::GetInt(Keys::SpeedBottles, Keys::BottlesDefault)},
                    {"damage", Prefs::GetInt(Keys::DmgBottles, Keys::BottlesDefault)}};
    j["boosts"] = {{"speed", PowerupManager::_speedBoost}, {"damage", PowerupManager::_dmgBoost}};
  });
}

}  // namespace gs
