#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

namespace gs {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale of one object relative to its parent. The world matrix is
// cached and invalidated down the subtree on every change; `changeStamp()` lets other
// systems (physics) notice moves cheaply.
class Transform : public Object {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  ~Transform() override;

  GameObject* gameObject() const { return gameObject_; }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion r);
  void SetLocalScale(Vector3 s);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion r);
  void SetPositionAndRotation(Vector3 p, Quaternion r);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDeg, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  Transform* parent() const { return parent_; }
  // keepWorld: the object keeps its world pose (local values are recomputed).
  void SetParent(Transform* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name, or a "a/b/c" path.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root();
  int GetSiblingIndex() const;
  void SetAsLastSibling();

  uint64_t changeStamp() const { return stamp_; }

  // Physics watches the transforms of its colliders and bodies: the first change to a
  // watched one (or to any of its parents) after a step puts it in the change log, which
  // the next step reads instead of looking at every collider.
  static void SetChangeLog(std::vector<Transform*>* log) { changeLog_ = log; }
  void Watch() { ++watchers_; }
  void Unwatch();
  // Logs the transform (if watched) without changing it: its object's layer changed.
  void LogChange();
  // Called by the log's owner as it takes an entry out.
  void ClearLogSlot() { logSlot_ = -1; }

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void DetachFromParent();

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4x4 world_;
  mutable bool worldDirty_ = true;
  uint16_t watchers_ = 0;  // colliders and bodies of its object in the physics world
  int32_t logSlot_ = -1;   // place in the change log
  uint64_t stamp_ = 1;
  static inline std::vector<Transform*>* changeLog_ = nullptr;
};

}  // namespace gs
