#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "content/Roster.h"

namespace gs {

class Transform;

enum class CreatureRole { Player, Boss };

struct CreatureParts {
  GameObject* root = nullptr;
  GameObject* hitBox = nullptr;
  GameObject* label = nullptr;  // the floating label (in the HUD canvas)
};

// Builds one roster creature: its model on a rig of bones, body and colliders, animator,
// growing-fighter statistics, hit points, voice, hit volume, and (for the player) the
// controller.
class CreatureBuilder {
 public:
  // Environmental hit points: two blows of a tank (50 each) or a strong meteor end a run.
  static constexpr int kCreatureHealth = 100;
  // `hud`: the canvas that holds the floating labels; may be null (no label).
  static CreatureParts Build(const CreatureDef& def, int faction, int index, CreatureRole role, GameObject* hud,
                             Transform* parent);
  static float ModelHeight(const CreatureDef& def);
  // The creature's model alone (no body, rig or fighting parts), for a menu stage.
  static GameObject* BuildDisplayModel(const CreatureDef& def, Transform* parent);
  // The model on a bone rig posed by its animator, inactive: the menu's selection stage.
  static GameObject* BuildStageModel(const CreatureDef& def, Transform* parent);
};

}  // namespace gs
