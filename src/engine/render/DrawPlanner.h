#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace gs {

class Camera;
struct SkyMaterial;

// What one camera sees: matrices and the culling inputs.
struct CameraView {
  Matrix4x4 view, projection, viewProjection;
  Vector3 position, forward;
  int cullingMask = ~0;
  int width = 1, height = 1;  // pixels of the target
  Color background = Color::black();

  static CameraView From(const Camera& camera);
};

// Per-instance data as the GL side uploads it: the model matrix, the colour (alpha is
// the opacity) and the emission.
struct InstanceData {
  float model[16];
  float color[4];
  float emission[4];
};

enum class DrawPass : uint8_t { Opaque, Shadow, Transparent };

// One instanced draw call: `count` instances of `mesh` starting at `first`.
struct DrawBatch {
  std::shared_ptr<const Mesh> mesh;
  DrawPass pass = DrawPass::Opaque;
  uint32_t first = 0, count = 0;
};

// The scene's light as the shaders need it.
struct SceneLighting {
  Vector3 sunDirection{0, -1, 0};  // direction the light travels
  Color sunColor = Color::black();  // colour × intensity; black when there is no light
  Color ambientSky, ambientGround;
  bool fog = false;
  Color fogColor;
  float fogStart = 0, fogEnd = 1;
  std::shared_ptr<SkyMaterial> sky;
};

// Everything one camera draws in a frame, in draw order: opaque batches (one per mesh),
// the blob shadows (one batch), then see-through batches back to front (consecutive
// instances of the same mesh share a batch).
struct FramePlan {
  CameraView camera;
  SceneLighting lighting;
  std::vector<InstanceData> instances;
  std::vector<DrawBatch> batches;
  size_t visible = 0, culled = 0;

  // Draw calls the GL side makes for this plan: one per batch plus the sky.
  int drawCalls() const { return static_cast<int>(batches.size()) + (lighting.sky ? 1 : 0); }
  void Clear();
};

// Turns the active renderers, shadows and particle bursts into a FramePlan for one
// camera: culls against the view frustum and the culling mask, and groups by mesh so
// that a city of thousands of boxes costs a handful of draw calls. Needs no GL context;
// keeps its scratch memory between frames.
class DrawPlanner {
 public:
  void Build(const CameraView& view, FramePlan& out);

 private:
  // One per mesh ever drawn (ids are never reused), kept with its memory from frame to
  // frame; `order_` lists this frame's in the order their meshes were first met.
  struct Bucket {
    std::shared_ptr<const Mesh> mesh;  // set only while a frame is being built
    std::vector<InstanceData> instances;
    uint64_t frame = 0;                // the build that last used it
  };
  struct Blended {
    float depth;
    uint32_t order;
    const std::shared_ptr<const Mesh>* mesh;
    InstanceData data;
  };
  Bucket& BucketFor(const std::shared_ptr<const Mesh>& mesh);
  void DropStaleBuckets();
  // Room for every active renderer of the bucket's mesh (and every live particle, which
  // share the primitives): made when the mesh is first met and whenever the bucket fills,
  // so that the camera taking in more of them than before does not grow it.
  void MakeRoom(Bucket& bucket) const;
  // Room in the plan for everything that exists being drawn at once, so a frame that shows
  // more than any before does not grow the lists.
  void MakeRoom(FramePlan& out);
  void AddInstance(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& model, Color color, Color emission,
                   bool transparent, FramePlan& out);

  std::vector<Bucket> buckets_;
  std::unordered_map<uint32_t, size_t> bucketIndex_;
  std::vector<size_t> order_;
  uint64_t build_ = 0;
  std::vector<Blended> blended_;
  std::vector<InstanceData> shadows_;
  float frustum_[6][4] = {};
  const CameraView* view_ = nullptr;
};

}  // namespace gs
