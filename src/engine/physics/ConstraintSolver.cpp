#include "engine/physics/ConstraintSolver.h"

namespace gs {

ConstraintSolver::ConstraintSolver() {
  m_tmpSolverBodyPool.reserve(kBodies);
  m_tmpSolverContactConstraintPool.reserve(kContacts);
  // Up to two friction directions a contact.
  m_tmpSolverContactFrictionConstraintPool.reserve(2 * kContacts);
  m_orderTmpConstraintPool.reserve(kContacts);
  m_orderFrictionConstraintPool.reserve(2 * kContacts);
}

}  // namespace gs
