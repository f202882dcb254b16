#pragma once

namespace gs {

// The menu's static selections read by the play scene (the menu components that own them
// add behaviour around these fields).
struct MenuManager {
  static int _selectedCareerMode;  // 0 Vantor career lists, otherwise Zorbo/Plunk
};
struct LevelSelManager {
  static int levelNumber;  // 1-based level chosen in the level select
};
struct PlayerSelManager {
  static int selectedPlayer;  // creature chosen in the roster
};

}  // namespace gs
