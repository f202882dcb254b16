/*
 * Turns a flat list of parts into a tree of objects under one new root, each part drawn by a
 * shared primitive mesh. BuildModel walks the list once and hands each part, with its resolved
 * parent, to AddModelPart.
 */
#include "engine/render/Model.h"

#include "engine/diag/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace gs {

MeshRenderer* AddModelPart(Transform& parent, const ModelPart& part) {
  GameObject* go = GameObject::Create(part.name.empty() ? "Part" : part.name, &parent);
  Transform& t = go->transform();
  t.SetLocalPosition(part.position);
  t.SetLocalRotation(Quaternion::Euler(part.euler));
  t.SetLocalScale(part.scale);
  // Without a material the part gets a new white one of its own, so recolouring it affects no
  // other part.
  auto material = part.material ? part.material : Material::Create(Color::white());
  return go->AddComponent<MeshRenderer>(Mesh::Primitive(part.shape), std::move(material));
}

MeshRenderer* AddModelPart(Transform& parent, PrimitiveType shape, std::shared_ptr<Material> material, Vector3 position,
                           Vector3 scale, Vector3 euler) {
  ModelPart part;
  part.shape = shape;
  part.material = std::move(material);
  part.position = position;
  part.scale = scale;
  part.euler = euler;
  return AddModelPart(parent, part);
}

GameObject* BuildModel(const std::string& name, const std::vector<ModelPart>& parts, Transform* parent) {
  GameObject* root = GameObject::Create(name, parent);
  std::vector<Transform*> made;
  made.reserve(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const ModelPart& p = parts[i];
    Transform* under = &root->transform();
    if (p.parent >= 0) {
      // Only parts already made can be looked up: part 2 may hang from 0 or 1, but not from 2 or
      // 5.
      if (static_cast<size_t>(p.parent) < i)
        under = made[static_cast<size_t>(p.parent)];
      else
        Log::Error("Model " + name + ": part " + std::to_string(i) + " hangs from part " +
                   std::to_string(p.parent) + ", which is not an earlier part; placed at the root");
    }
    // Every part is recorded, even one moved to the root, so that indices in made match those in
    // parts.
    made.push_back(&AddModelPart(*under, p)->transform());
  }
  return root;
}

}  // namespace gs
