#pragma once

// The menu's static selections that the play scene reads: the career number, the chosen
// level and the chosen creature.
#include "progression/LevelSelManager.h"
#include "progression/MenuManager.h"
#include "progression/PlayerSelManager.h"
