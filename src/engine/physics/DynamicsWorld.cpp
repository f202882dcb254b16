/*
 * Keeps each Rigidbody's worldSlot_ equal to its index in Bullet's list of non-static bodies, so
 * removal needs no search. Adding records the slot, and removing repairs the slot of the body that
 * fills the gap.
 */
#include "engine/physics/DynamicsWorld.h"

#include "engine/object/KeepRoom.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Rigidbody.h"

namespace gs {

int* DynamicsWorld::SlotOf(btRigidBody* body) {
  if (body->getUserIndex() != bullet::kBodyObject) return nullptr;
  return &static_cast<Rigidbody*>(body->getUserPointer())->worldSlot_;
}

void DynamicsWorld::NoteSlot(btRigidBody* body, int sizeBefore) {
  int* slot = SlotOf(body);
  if (!slot) return;
  // Bullet appends only non-static bodies, so growth shows that this one was listed, and listed
  // last.
  const bool listed = m_nonStaticRigidBodies.size() > sizeBefore;
  *slot = listed ? m_nonStaticRigidBodies.size() - 1 : -1;
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
  const int before = m_nonStaticRigidBodies.size();
  btDiscreteDynamicsWorld::addRigidBody(body);
  NoteSlot(body, before);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  const int before = m_nonStaticRigidBodies.size();
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
  NoteSlot(body, before);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
  int* slot = SlotOf(body);
  const int at = slot ? *slot : -1;
  if (at >= 0 && at < m_nonStaticRigidBodies.size() && m_nonStaticRigidBodies[at] == body) {
    const int last = m_nonStaticRigidBodies.size() - 1;
    if (at != last) {
      btRigidBody* moved = m_nonStaticRigidBodies[last];
      m_nonStaticRigidBodies.swap(at, last);
      // Removing B from A B C D puts D at index 1, so D's slot must become 1.
      if (int* movedSlot = SlotOf(moved)) *movedSlot = at;
    }
    m_nonStaticRigidBodies.pop_back();
  } else {
    m_nonStaticRigidBodies.remove(body);  // not one of ours, or never listed
  }
  if (slot) *slot = -1;
  // The discrete world's own removeCollisionObject would call removeRigidBody again for a body and
  // recurse without end.
  btCollisionWorld::removeCollisionObject(body);
}

void DynamicsWorld::MakeRoom(int objects, int bodies) {
  KeepRoom(m_collisionObjects, objects);
  KeepRoom(m_nonStaticRigidBodies, bodies);
}

}  // namespace gs
