/*
 * Swaps the building's materials for a see-through one and back. Start records the renderers and
 * their own materials, ChangeMatAlpha swaps and sets the timer, and Update counts down to Restore.
 */
#include "creature/OccludeWhenPointed.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/render/MeshRenderer.h"

namespace gs {

void OccludeWhenPointed::Start() {
  m_Renderer.clear();
  m_StartMat.clear();
  for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>()) {
    m_Renderer.emplace_back(r);
    // Kept in step with m_Renderer: Restore pairs the two by index.
    m_StartMat.push_back(r->material);
  }
}

void OccludeWhenPointed::ChangeMatAlpha(const std::shared_ptr<Material>& _tmat) {
  if (m_Renderer.empty() || !_tmat) return;  // nothing drawn, nothing to see through
  m_Switched = true;
  for (auto& r : m_Renderer)
    if (MeshRenderer* mr = r.get()) mr->material = _tmat;
  // Every hit restarts the full time, so repeated hits hold the swap.
  _Timer = m_OcclusionTime;
}

void OccludeWhenPointed::Update() {
  if (!m_Switched) return;
  if (_Timer > 0)
    _Timer = std::max(_Timer - Time::deltaTime(), 0.0f);
  else
    Restore();
}

void OccludeWhenPointed::Restore() {
  m_Switched = false;
  for (size_t i = 0; i < m_Renderer.size(); ++i)
    if (MeshRenderer* mr = m_Renderer[i].get()) mr->material = m_StartMat[i];
}

}  // namespace gs
