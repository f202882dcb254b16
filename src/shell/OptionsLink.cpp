/*
 * Moves option values between the Options struct kept for the file, the game's GameOptions and
 * Controls, and the window. The constructor pushes the file's values out and only then subscribes,
 * so loading them does not come back as a player's change. Later option or control changes run
 * OnChanged, which brings the window in line, copies the game's values into options_ and saves. A
 * language change only stores the language and saves.
 */
#include "shell/OptionsLink.h"

#include <utility>

#include "core/Controls.h"
#include "core/GameOptions.h"
#include "engine/diag/Log.h"
#include "engine/ui/StringTable.h"
#include "shell/WindowSystem.h"

namespace gs {

OptionsLink::OptionsLink(std::filesystem::path file, Options options, WindowSystem* window)
    : file_(std::move(file)), options_(std::move(options)), window_(window) {
  ToGame(options_);
  // What the window opened with (the command line may have chosen for this run).
  if (window_) {
    GameOptions::Values v = GameOptions::values();
    v.fullscreen = window_->window().fullscreen();
    v.vsync = window_->window().vsync();
    GameOptions::Load(v);
  }
  // The baseline OnChanged compares with. If the file says windowed and --fullscreen opened the
  // window, this is true, so a volume change finds no difference and the file still says windowed.
  fullscreen_ = GameOptions::values().fullscreen;
  optionsToken_ = GameOptions::changed().Subscribe([this] { OnChanged(); });
  controlsToken_ = Controls::changed().Subscribe([this] { OnChanged(); });
  languageToken_ = GameOptions::languageChanged().Subscribe([this] {
    options_.language = StringTable::language();
    Write();
  });
}

OptionsLink::~OptionsLink() {
  // The handlers capture this, so they must be gone before the object is.
  GameOptions::changed().Unsubscribe(optionsToken_);
  Controls::changed().Unsubscribe(controlsToken_);
  GameOptions::languageChanged().Unsubscribe(languageToken_);
}

namespace {
// The options the file and the game share, field for field (fullscreen and vsync follow the
// window, see OnChanged).
using V = GameOptions::Values;
// ToGame and FromGame both walk these tables, so a row added here is copied both ways.
constexpr std::pair<int Options::*, int V::*> kNumbers[] = {
    {&Options::musicVolume, &V::musicVolume},         {&Options::effectsVolume, &V::effectsVolume},
    {&Options::interfaceVolume, &V::interfaceVolume}, {&Options::frameCap, &V::frameCap},
    {&Options::renderScale, &V::renderScale},         {&Options::uiScale, &V::uiScale}};
constexpr std::pair<bool Options::*, bool V::*> kSwitches[] = {{&Options::cameraShake, &V::cameraShake},
                                                                {&Options::pauseOnFocusLoss, &V::pauseOnFocusLoss},
                                                                {&Options::captions, &V::captions}};
}  // namespace

void OptionsLink::ToGame(const Options& o) {
  V v;
  for (auto [file, game] : kNumbers) v.*game = o.*file;
  for (auto [file, game] : kSwitches) v.*game = o.*file;
  v.fullscreen = o.fullscreen;
  v.vsync = o.vsync;
  GameOptions::Load(v);
  for (size_t i = 0; i < Controls::kActions; ++i) Controls::Set(static_cast<Action>(i), o.bindings[i]);
}

// Fields outside the tables and the bindings stay as they are, so options_ keeps the file's window
// size, volume and language.
void OptionsLink::FromGame(Options& o) {
  const V& v = GameOptions::values();
  for (auto [file, game] : kNumbers) o.*file = v.*game;
  for (auto [file, game] : kSwitches) o.*file = v.*game;
  for (size_t i = 0; i < Controls::kActions; ++i) o.bindings[i] = Controls::binding(static_cast<Action>(i));
}

void OptionsLink::OnChanged() {
  const GameOptions::Values& v = GameOptions::values();
  // The display follows at once; the file keeps the player's choice.
  if (window_) {
    if (v.fullscreen != window_->window().fullscreen()) window_->SetFullscreen(v.fullscreen);
    if (v.vsync != window_->window().vsync()) window_->window().SetVsync(v.vsync);
  }
  // --fullscreen / --windowed chose for this run only; a change the player makes is kept.
  if (v.fullscreen != fullscreen_) options_.fullscreen = v.fullscreen;
  // Must follow the comparison above: moved first, the baseline would hide every change.
  fullscreen_ = v.fullscreen;
  FromGame(options_);
  options_.vsync = v.vsync;
  Write();
}

bool OptionsLink::Write() {
  std::string error;
  if (!options_.Save(file_, &error)) {
    Log::Error("Options not saved: " + error);
    return false;
  }
  // Counts successful saves only; at 0, WindowLoop::Finish writes a first file if none existed at
  // start.
  ++writes_;
  return true;
}

}  // namespace gs
