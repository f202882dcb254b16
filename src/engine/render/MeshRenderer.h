#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/ActiveSet.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace gs {

// Draws one mesh with one material at its object's transform. Holds data only; the
// window's renderer reads every active one each frame (headless runs never draw).
class MeshRenderer : public Component {
 public:
  MeshRenderer() { set().Join(); }
  MeshRenderer(std::shared_ptr<const Mesh> m, std::shared_ptr<Material> mat)
      : mesh(std::move(m)), material(std::move(mat)) {
    set().Join();
  }
  ~MeshRenderer() override { set().Leave(); }

  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;

  // Swaps to the material's see-through twin (and back), e.g. for a building between the
  // camera and the creature. Assigning `material` while see-through replaces the base.
  void SetSeeThrough(bool on, float opacity = 0.35f);
  bool seeThrough() const { return seeThrough_; }

  void OnEnable() override;
  void OnDisable() override;

  static const std::vector<MeshRenderer*>& active() { return set().items(); }
  static ActiveSet<MeshRenderer>& set();

 private:
  friend class ActiveSet<MeshRenderer>;
  int32_t activeSlot_ = -1;
  bool seeThrough_ = false;
  std::shared_ptr<Material> base_, twin_;
};

// A new object named `name` showing one primitive mesh, placed and scaled in its parent's
// space (the scene's root when `parent` is null).
MeshRenderer* AddPrimitive(const char* name, PrimitiveType shape, std::shared_ptr<Material> material,
                           Vector3 localPosition, Vector3 localScale, Transform* parent = nullptr);

}  // namespace gs
