#pragma once
// Conversions and tags shared by the physics sources; not for game code.
#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gs::bullet {

// btCollisionObject::getUserIndex(): what the user pointer points at.
enum Kind { kColliderObject = 1, kBodyObject = 2 };
// btCollisionObject::getUserIndex2(): what the pair filter needs to know.
enum Flag { kHasBody = 1, kDynamic = 2, kTrigger = 4, kNoShape = 8 };

inline btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion Bt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 Gs(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion Gs(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform Pose(Vector3 p, Quaternion r) { return btTransform(Bt(r), Bt(p)); }

// Shared shape of bodies without solid colliders; never freed.
btCollisionShape* EmptyShape();

}  // namespace gs::bullet
