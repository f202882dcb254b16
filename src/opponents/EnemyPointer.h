#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Camera;
class Image;
class RectTransform;
struct Sprite;

// The registry of the screen-edge pointers of rivals and destroyer tanks: it keeps them
// under one on-screen container and, once the player's creature and the main camera can be
// found, hands both to every pointer and switches the pointers on.
class EnemyPointer : public Component {
 public:
  static EnemyPointer* _instance;
  std::vector<Handle<GameObject>> WayPointUi;
  Handle<RectTransform> CanvasContainer;
  // Screen furniture every marker keeps out of (pause button, coin counter, minimap,
  // ability buttons); set by the scene before the markers are made.
  std::vector<Handle<RectTransform>> keepClear;
  Handle<Transform> _Player;
  Handle<Camera> _MainCam;

  void Awake() override;
  void OnDestroy() override;

  void AddWayPointToList(GameObject* WayPointObject);
  Routine WaitCoForRef();
  void SetWayPointRef();
  bool contains(const GameObject* WayPointObject) const;

  // What a rival or a destroyer does on its first frame: clone the pointer template, aim it
  // at `target` with `icon`, register it and, while the player is not known yet, start the
  // wiring. Returns the clone (nullptr without a template).
  static GameObject* CreatePointer(const Handle<GameObject>& templ, Transform& target,
                                   const std::shared_ptr<Sprite>& icon);

 private:
  Transform* FindPlayer() const;
};

// Shows the boss icon of the level's rival faction.
class SwipeBoss : public Component {
 public:
  Handle<Image> BossIcon;
  std::shared_ptr<Sprite> PlunkSprite;
  std::shared_ptr<Sprite> VantorSprite;

  void Start() override;
};

}  // namespace gs
