#pragma once
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace gs {

// Bullet's sequential-impulse solver with room from the start for a busy street's contacts.
// Its scratch lists otherwise grow, one doubling at a time, on every step whose pile-up is
// bigger than any before: in the first minutes of play, a few steps a second.
class ConstraintSolver : public btSequentialImpulseConstraintSolver {
 public:
  static constexpr int kBodies = 256;
  static constexpr int kContacts = 1024;

  ConstraintSolver();
};

}  // namespace gs
