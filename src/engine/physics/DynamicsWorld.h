#pragma once
#include <btBulletDynamicsCommon.h>

namespace gs {

// Bullet takes a body out of its list of moving bodies by searching the list from the front,
// and a scene's teardown removes bodies newest first: quadratic in the bodies. Here each of
// our bodies knows its place in that list, so removal is the swap with the last that the
// search would end in, and the list's order stays exactly Bullet's.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;
  // Room in the world's lists for this many collision objects, of which `bodies` are bodies,
  // so adding them again in play does not grow the lists (each doubles on a new high).
  void MakeRoom(int objects, int bodies);

 private:
  static int* SlotOf(btRigidBody* body);
  void NoteSlot(btRigidBody* body, int sizeBefore);
};

}  // namespace gs
