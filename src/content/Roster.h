#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/UnlockStates.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "city/CityConfig.h"
#include "engine/file/ContentReader.h"

namespace gs {

enum class PartShape { Box, Sphere, Capsule, Cylinder, Cone };

// The joints the procedural rig turns; every part rides on one of them.
enum class Bone { Body, Head, Jaw, Tail, ArmL, ArmR, LegL, LegR };
inline constexpr int kBoneCount = 8;
const char* BoneName(Bone b);

// One primitive of a creature model, in model space: origin between the feet on the
// ground, +y up, +z the way the creature faces.
struct CreaturePart {
  std::string name;
  PartShape shape = PartShape::Box;
  Bone bone = Bone::Body;
  Vector3 size;        // full extents of the primitive (a cone points along +y)
  Vector3 offset;      // centre of the primitive
  Vector3 rotation;    // Euler degrees
  Color color;
  bool glow = false;   // lit from within (eyes, sparks)
};

struct CreatureModel {
  std::array<Vector3, kBoneCount> pivots{};  // where each bone turns
  std::array<bool, kBoneCount> hasBone{};
  std::vector<CreaturePart> parts;
  // The box around every part's turned box, in model space.
  Vector3 BoundsMin() const;
  Vector3 BoundsMax() const;
  float height() const { return BoundsMax().y - BoundsMin().y; }
};

// The beam button's ability (`PlayerAbilities.ThrowAbility` / `JumpDestroy`).
enum class FireAbility { Beam, BeamThrow, JumpAttack };


struct CreatureDef {
  // Display (`PlayerStatus`).
  std::string PlayerName;
  float MaxWalkspeedSliderValue = 0, MaxRunningSliderValue = 0, MaxJumpSliderValue = 0, MaxHealthSliderValue = 0;
  bool DoRoar = true;
  float BeamActiveTime = 2.5f, BeamDeactiveTime = 4;

  // Movement and fighting (`xpAnimal`, `PlayerController`).
  float _speed = 3;
  int _damage = 1;
  float turnSmoothTime = 2;
  std::string animator;      // animator controller under content/animators
  bool isZorboPlunk = false;  // from its faction

  // Abilities (`PlayerAbilities`, hit volumes, drone, transformation, thrower).
  FireAbility fireAbility = FireAbility::Beam;
  bool ThrowAbility() const { return fireAbility == FireAbility::BeamThrow; }
  bool JumpDestroy() const { return fireAbility == FireAbility::JumpAttack; }
  float BeamStartDelay = 0, RunStandDelay = 0.8f, JumpStandDelay = 0.5f;
  int _fireDamage = 10;
  std::string ObjectToThrowName;  // pool tag of the thrown projectile (throwers only)
  bool shield = false;            // carries a throwable shield
  bool drone = false;             // carries a `DroneGun`
  bool transformation = false;    // carries an `ObjTransformController`
  float MaxObjSize = 1.5f;

  // Unlocking (`PlayerStatus`); the price is the roster's PlayerPrice by creature number.
  UnlockStates CurrentUnlockState = UnlockStates::UnlockWithAd;
  int AdsToWatch = 2;
  int UnlockAtLevel = 0;

  CreatureModel model;
};

struct FactionRoster {
  std::string name;       // "Vantor" or "Zorbo/Plunk"
  FloatRange hue;         // the faction's colour family, degrees
  std::vector<CreatureDef> creatures;  // index = creature number
};

struct Roster {
  // Coin price by creature number, one list for both factions (`PlayerSelManager.PlayerPrice`).
  std::vector<int> PlayerPrice;
  std::array<FactionRoster, 2> factions;  // 0 Vantor, 1 Zorbo/Plunk
  // Names the arena gives its rivals, each used once per match (`Manager._EnemyNames`).
  std::vector<std::string> _EnemyNames;
  // The arena's rival templates (`Manager.enemy`): creatures of either faction, as
  // (faction, creature number). Absent in the file: every creature of both factions.
  std::vector<std::pair<int, int>> arenaRivals;

  // The pool tags every thrower needs, once each.
  std::vector<std::string> ThrowPoolTags() const;

  static constexpr const char* kFile = "roster.json";
  static constexpr const char* kFactionNames[2] = {"Vantor", "Zorbo/Plunk"};
  static Roster FromJson(const nlohmann::json& doc, ContentReader& reader);
};

// Hue in degrees [0, 360) and saturation, value in [0, 1].
struct Hsv {
  float h, s, v;
};
Hsv ToHsv(Color c);

}  // namespace gs
