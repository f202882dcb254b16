#pragma once
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace gs {

// Every sound the game makes. The game ships no sound files: each one is synthesised.
// clang-format off
enum class Sound : uint8_t {
  Roar, Explosion, Crunch, Click, Coin, Warning, Chime, LevelUp, Impact, Rocket, Shot,
  Jump, Land, Tick, TransformLoop, MenuLoop, Collapse, Splash, Zap, Lose,
  Fanfare, RotorLoop,
  Count
};
// clang-format on

// "roar", "explosion", "crunch", "click", "coin", "warning", "chime", "levelup", "impact",
// "rocket", "shot", "jump", "land", "tick", "transform_loop", "menu_loop", "collapse",
// "splash", "zap", "lose", "fanfare", "rotor_loop".
std::string_view SoundName(Sound s);
bool SoundFromName(std::string_view name, Sound& out);

// 44.1 kHz mono. Deterministic: noise comes from a fixed-seed generator of its own, so
// synthesis never draws from the game's seeded Random sequence. The two loops are made
// to repeat seamlessly.
AudioClip Synthesize(Sound s);

}  // namespace gs
