/*
 * Defines the three static menu selections on their own; a program links this or the managers'
 * sources, not both.
 */
#include "progression/MenuSelection.h"

#include "platform/loop/Statics.h"

namespace gs {

int MenuManager::_selectedCareerMode = 0;
int LevelSelManager::levelNumber = 1;
int PlayerSelManager::selectedPlayer = 0;

GS_RESET_STATICS(MenuSelection) {
  MenuManager::_selectedCareerMode = 0;
  LevelSelManager::levelNumber = 1;
  PlayerSelManager::selectedPlayer = 0;
}

}  // namespace gs
