/*
 * Stores the local pose and derives world values from it through the parent chain. Setters write
 * local values and end in MarkDirty, which flags the subtree, stamps it and logs watched
 * transforms; the matrix is rebuilt at the next read. A child's parent_ and its parent's children_
 * must agree, so links change through SetParent and DetachFromParent.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace gs {

namespace {
uint64_t gStampCounter = 1;
}

Transform::~Transform() {
  // A transform that goes while logged leaves the log.
  if (logSlot_ >= 0) {
    // Forces the count to one so that Unwatch drops it to zero and removes the entry, however many
    // watchers are left.
    watchers_ = 1;
    Unwatch();
  }
}

void Transform::LogChange() {
  if (watchers_ == 0 || logSlot_ >= 0 || !changeLog_) return;
  logSlot_ = static_cast<int32_t>(changeLog_->size());
  changeLog_->push_back(this);
}

void Transform::Unwatch() {
  if (watchers_ > 0) --watchers_;
  if (watchers_ > 0 || logSlot_ < 0 || !changeLog_) return;
  auto& log = *changeLog_;
  const size_t i = static_cast<size_t>(logSlot_);
  // The last entry fills the gap, so the log's order is not kept: taking A from [A, B, C] leaves
  // [C, B], with C's slot now 0.
  if (i < log.size() && log[i] == this) {
    log[i] = log.back();
    log[i]->logSlot_ = logSlot_;
    log.pop_back();
  }
  logSlot_ = -1;
}

// Walks the whole subtree even where it is already dirty, because each descendant needs a new
// stamp and perhaps a log entry as well.
void Transform::MarkDirty() {
  worldDirty_ = true;
  stamp_ = ++gStampCounter;
  if (watchers_ && logSlot_ < 0) LogChange();
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quaternion r) {
  localRotation_ = r.normalized();
  MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies per axis and ignores rotation, so it is only approximate when a rotated object has an
// unevenly scaled ancestor.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion r) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
  if (parent_) {
    localPosition_ = parent_->InverseTransformPoint(p);
    localRotation_ = (Quaternion::Inverse(parent_->rotation()) * r).normalized();
  } else {
    localPosition_ = p;
    localRotation_ = r.normalized();
  }
  MarkDirty();
}

void Transform::Translate(Vector3 delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
  Quaternion q = Quaternion::Euler(eulerDeg);
  // Multiplying on the right turns about the object's own axes, on the left about world axes.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - position();
  // Closer than 1e-6 units there is no usable direction, so the rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// Leaves the cached matrix alone: a caller that goes on using the transform has to call MarkDirty,
// as SetParent does.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Destruction takes children from the last one back: look from that end.
  siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  // A descendant as parent would close a loop, and the walks up the parent chain would not end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  Vector3 p = position();
  Quaternion r = rotation();
  Vector3 s = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (keepWorld) {
    if (parent) {
      localPosition_ = parent->InverseTransformPoint(p);
      localRotation_ = (Quaternion::Inverse(parent->rotation()) * r).normalized();
      Vector3 ps = parent->lossyScale();
      // A world scale of 6 under a parent scale of 2 becomes 3; a zero parent axis keeps the world
      // value instead of dividing.
      auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
      localScale_ = {safeDiv(s.x, ps.x), safeDiv(s.y, ps.y), safeDiv(s.z, ps.z)};
    } else {
      localPosition_ = p;
      localRotation_ = r;
      localScale_ = s;
    }
  }
  MarkDirty();
  gameObject_->OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject_->name() == head) {
      if (slash == std::string_view::npos) return c;
      // A miss further down moves on to the next sibling of the same name, so "a/b" is also found
      // under a second "a".
      if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  // Sibling order does not affect the pose, so nothing is marked dirty.
  s.erase(std::find(s.begin(), s.end(), this));
  s.push_back(this);
}

}  // namespace gs
