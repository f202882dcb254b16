#pragma once

namespace gs {

// main() in the browser. The page's query string is the command line (QueryFlags); the
// home folder, which holds the data folder and options.ini, lives in the browser's storage
// (IndexedDB), read back before the game starts and written after every save; the game
// runs one frame per animation frame. Going to the background (tab hidden, phone locked,
// page closed) saves at once and pauses as focus loss does. Returns at once: the browser
// drives the game from then on. A report, when asked for, goes to the console at the end.
int RunInBrowser();

}  // namespace gs
