#pragma once
#include <memory>
#include <string>

#include "engine/loop/Event.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Text;
class Image;
struct AudioClip;

// The growing-fighter statistics every creature carries: points, level, size, speed and
// damage, its floating label, who can defeat whom, and the death sequence.
class xpAnimal : public Component {
 public:
  int points = 0;
  int currentPoints = 0;
  std::string _name;
  Handle<Text> _pointsText;
  Handle<Text> _pointsNeededText;
  Handle<Text> _levelText;
  Handle<Text> _nameText;
  Handle<Image> _fillBar;
  int level = 1;
  static int CurrentLevel;
  Handle<GameObject> _levelUpBox;
  Handle<GameObject> LevelUpParticle;
  bool _isdead = false;
  Handle<GameObject> _canvas;
  Handle<GameObject> _crown;
  Color _myColor = Color::white();
  std::shared_ptr<const AudioClip> deathSound;
  int _damage = 1;
  float _speed = 3;
  bool IsPlayer = false;
  // A rival's "TOO STRONG" line beside its level badge, shown for a moment when the
  // player's hit does nothing to it; the badge itself is red while the rival's level is
  // at least the player's (the rules make it immune then).
  Handle<Text> _tooStrongText;
  static constexpr float kTooStrongSeconds = 1.2f;
  static const Color kStrongerBadge;

  // Raised as any fighter goes up a level (the play screen pops its level text up), and
  // when the player's creature is defeated while a run is on (the driver, which has just
  // been stopped, offers the second chance).
  static Event<xpAnimal*> leveledUp;
  static Event<> playerDefeated;

  void Start() override;
  void FixedUpdate() override;

  void CheckBoosters();
  void LevelUp();
  // This fighter was touched by `other`'s hit volume.
  void TakeDamage(xpAnimal* other);
  void DieFun();
  // The player's hit reached this fighter and did nothing (its level is not below the
  // player's): says so over its label.
  void ShrugOff();
  bool showingTooStrong() const;

  Routine Grow();
  Routine GiveBonus();
  Routine Die();

  // Threshold for reaching the level after `lvl`; past the table's end the last entry
  // (a fighter there stays at its level).
  static int Threshold(int lvl);
  static bool AtTableEnd(int lvl);

 private:
  void PlayDeathSound();
  void ShowBadge();
  float tooStrongUntil_ = 0;
  void ShowLabels();
};

}  // namespace gs
