/*
 * Gives the object tags one shared spelling as compile-time strings; being inline, each name is a
 * single variable across every file that includes the header. They are plain C strings, so ==
 * between two of them compares addresses, and matching by content needs std::string,
 * std::string_view or strcmp.
 */
#pragma once

namespace gs::Tags {

// Object tags the game's rules branch on.
inline constexpr const char* Buildings = "Buildings";
inline constexpr const char* Cars = "Cars";
inline constexpr const char* Bikes = "Bikes";
inline constexpr const char* Boat = "Boat";
inline constexpr const char* SmallObjects = "SmallObjects";
inline constexpr const char* Pickups = "Pickups";  // stickman civilians
inline constexpr const char* Helicopter = "Helicopter";
inline constexpr const char* Tank = "Tank";
inline constexpr const char* Player = "Player";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Coins = "Coins";
inline constexpr const char* SpeedBooster = "SpeedBooster";
inline constexpr const char* DamageBooster = "DamageBooster";
inline constexpr const char* RageAbility = "RageAbility";
inline constexpr const char* BeamAbility = "BeamAbility";
inline constexpr const char* ChooperBullets = "ChooperBullets";
inline constexpr const char* Target = "Target";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* SpinSound = "SpinSound";

}  // namespace gs::Tags
