#pragma once
#include <string>

namespace gs::Keys {

// Every settings-store key the game uses, defined once. Readers pass the defaults named
// next to each key; a read without a default returns 0.

// Menu-to-play hand-over (written by the menu, read at play-scene start; not flushed).
inline const std::string ModeToPlay = "ModeToPlay";      // 0 level mode, 1 free mode
inline const std::string CityMode = "CityMode";          // 0 day, 1 night
inline const std::string PlayerType = "_playerType";     // faction: 0 Vantor, else Zorbo/Plunk
inline const std::string SelectedPlayer = "SelectedPlayer";

// Roster.
inline const std::string FirstTime = "FirstTime";
inline std::string Cars(int creature, int faction) {
  return "Cars" + std::to_string(creature) + std::to_string(faction);
}
inline std::string AdsToWatch(int creature) { return "AdsToWatch" + std::to_string(creature); }

// Career progress: highest unlocked level of career m (level select reads default 1).
inline std::string LvlUnlock(int career) { return "lvlunlock" + std::to_string(career); }
inline constexpr int LvlUnlockSelectDefault = 1;

// Profile and experience.
inline const std::string PlayerName = "PlayerName";
// Its default is the string table's "menu.you" ("You" in English).
inline const std::string Best = "Best";
inline const std::string Xp = "Xp";
inline const std::string XpLevel = "XpLevel";
inline constexpr int XpLevelDefault = 1;

// Currency store.
inline const std::string FirstTimeUpdate = "firstTimeUpdate";
inline const std::string CoinsFixed = "coins";  // the arena, coin pickup and skin shop key

// Ability charges and bottles.
inline const std::string RageAbility = "RageAbility";
inline const std::string BeamAbility = "BeamAbility";
inline constexpr int AbilityShopDefault = 3;
inline const std::string SpeedBottles = "speedbottles";
inline const std::string DmgBottles = "dmgbottles";
inline constexpr int BottlesDefault = 3;
inline const std::string Hint = "Hint";
// 1 while a switched-on boost holds a bottle that no run has used yet.
inline const std::string SpeedBottleHeld = "speedbottleHeld";
inline const std::string DmgBottleHeld = "dmgbottleHeld";
inline const std::string FirstTimeCheck = "FirstTimeCheck";

// Spin wheel.
inline const std::string HasFreeSpin = "hasFreeSpin";
inline const std::string LastFreeSpinUsed = "lastFreeSpinUsed";

// Advertising: the player's answer to the consent question (absent: not asked yet; 1
// personalised ads, 2 not personalised), and how many levels and matches have ended.
inline const std::string AdConsent = "AdConsent";
inline const std::string PlaysFinished = "PlaysFinished";

// Skins and avatars.
inline std::string SkinOwned(int skin) { return "u" + std::to_string(skin); }
inline const std::string SelectedSkin = "selectedSkin";
inline const std::string SelectedAvatar = "SelectedAvatar";
inline const std::string AvatarFirstTime = "firstTime";

}  // namespace gs::Keys
