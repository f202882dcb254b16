#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace gs {

class GameObject;
class Transform;
class MeshRenderer;

// One primitive of a composed model, placed relative to the model's root.
struct ModelPart {
  std::string name;
  PrimitiveType shape = PrimitiveType::Box;
  std::shared_ptr<Material> material;
  Vector3 position{};
  Vector3 scale = Vector3::one();
  Vector3 euler{};  // degrees
  int parent = -1;  // index of an earlier part this one hangs from (-1: the root)
};

// Builds a model from primitives: a root object with one child per part, each drawn by
// a MeshRenderer. Parts can hang from earlier parts (an arm from a shoulder), so
// animation rigs can pose them.
GameObject* BuildModel(const std::string& name, const std::vector<ModelPart>& parts, Transform* parent = nullptr);
// Adds one part under `parent` and returns its renderer.
MeshRenderer* AddModelPart(Transform& parent, const ModelPart& part);
// The same for a part named "Part" given by its pose: the short form scene builders use.
MeshRenderer* AddModelPart(Transform& parent, PrimitiveType shape, std::shared_ptr<Material> material, Vector3 position,
                           Vector3 scale, Vector3 euler = {});

}  // namespace gs
