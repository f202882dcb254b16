#pragma once

namespace gs {

// Adds to `--report json`: "panel" (the splash, the menu's top panel, or "play"), the stored
// experience ("xp", "xpLevel"), the rank name ("rank") and the store addresses asked for
// ("urlsOpened").
void AddMenuReport();

}  // namespace gs
