/*
 * Turns one camera's view of the scene into a list of instances and the batches that index into
 * it. Build works out the frustum planes, then passes renderers and particles through AddInstance,
 * which culls them and sorts the rest into per-mesh buckets or the blended list. Buckets are
 * copied out first, shadows are appended next and blended things last, so each batch covers a
 * contiguous run. The buckets and lists keep their memory between builds, and the build number
 * tells which buckets belong to the current one.
 */
#include "engine/render/DrawPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSettings.h"

namespace gs {

CameraView CameraView::From(const Camera& camera) {
  CameraView v;
  v.view = camera.worldToCameraMatrix();
  v.projection = camera.projectionMatrix();
  v.viewProjection = v.projection * v.view;
  v.position = camera.transform().position();
  v.forward = camera.transform().forward();
  v.cullingMask = camera.cullingMask;
  v.width = camera.pixelWidth();
  v.height = camera.pixelHeight();
  v.background = camera.backgroundColor;
  return v;
}

void FramePlan::Clear() {
  instances.clear();
  batches.clear();
  visible = culled = 0;
}

namespace {

void Fill(InstanceData& d, const Matrix4x4& model, Color color, Color emission) {
  std::memcpy(d.model, model.m, sizeof d.model);
  d.color[0] = color.r;
  d.color[1] = color.g;
  d.color[2] = color.b;
  d.color[3] = color.a;
  d.emission[0] = emission.r;
  d.emission[1] = emission.g;
  d.emission[2] = emission.b;
  d.emission[3] = 0;
}

// The matrix's first three columns are its scaled axes, so the longest gives the largest scale.
// Squares are compared and one root taken: axis lengths 1, 3 and 2 give 1, 9 and 4, hence 3.
float MaxScale(const Matrix4x4& m) {
  float best = 0;
  for (int c = 0; c < 3; ++c) {
    float s = m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c);
    best = std::max(best, s);
  }
  return std::sqrt(best);
}

SceneLighting Lighting() {
  const RenderSettings& rs = RenderSettings::current();
  SceneLighting l;
  l.sky = rs.sky;
  // Without a sun the defaults stay, so its colour is black.
  if (Light* sun = Light::Sun()) {
    l.sunDirection = sun->direction().normalized();
    l.sunColor = sun->color * sun->intensity;
    l.sunColor.a = 1;
  }
  if (rs.sky) {
    l.ambientSky = rs.sky->ambientSky * rs.ambientIntensity;
    l.ambientGround = rs.sky->ambientGround * rs.ambientIntensity;
    l.fogColor = rs.sky->fogColor;
  }
  // Fog needs an end beyond its start; an empty or reversed range turns it off.
  l.fog = rs.fog && rs.fogEnd > rs.fogStart;
  l.fogStart = rs.fogStart;
  l.fogEnd = rs.fogEnd;
  return l;
}

}  // namespace

// Finds the mesh's bucket, or makes one, and on its first use in this build empties it and lists
// it in order_. The returned reference holds only until another bucket is added, since buckets_
// may then move.
DrawPlanner::Bucket& DrawPlanner::BucketFor(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, inserted] = bucketIndex_.try_emplace(mesh->id(), buckets_.size());
  if (inserted) buckets_.emplace_back();
  Bucket& b = buckets_[it->second];
  if (b.frame != build_) {
    b.frame = build_;
    b.mesh = mesh;
    b.instances.clear();
    order_.push_back(it->second);
  }
  // Must follow the block above, which sets the mesh that MakeRoom reads. A new bucket does enter
  // that block: its frame is 0 and build_ is at least 1.
  if (inserted) MakeRoom(b);
  return b;
}

void DrawPlanner::AddInstance(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& model, Color color,
                              Color emission, bool transparent, FramePlan& out) {
  // Bounding sphere against the six frustum planes.
  Vector3 c = model.MultiplyPoint3x4(mesh->boundsCenter());
  float r = mesh->boundsRadius() * MaxScale(model);
  for (const auto& p : frustum_) {
    // The left side is the centre's signed distance from the plane, positive inside. With radius
    // 2, a distance of -3 is culled and -1 is kept because the sphere still reaches in.
    if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) {
      ++out.culled;
      return;
    }
  }
  ++out.visible;
  if (transparent) {
    Blended b;
    b.depth = Vector3::Dot(c - view_->position, view_->forward);
    if (!std::isfinite(b.depth)) b.depth = 0;  // a broken matrix must not break the sort
    // Points at the caller's shared_ptr instead of copying it, so that pointer must stay in place
    // until Build has written the blended batches.
    b.mesh = &mesh;
    Fill(b.data, model, color, emission);
    blended_.push_back(b);
  } else {
    Bucket& bucket = BucketFor(mesh);
    if (bucket.instances.size() == bucket.instances.capacity()) MakeRoom(bucket);
    bucket.instances.emplace_back();
    Fill(bucket.instances.back(), model, color, emission);
  }
}

// Counts possible users of the mesh whether or not this camera sees them. Doubling covers a count
// that is no larger than what is already held: 10 instances and 12 renderers reserve 20, while an
// empty bucket with 300 renderers reserves 300.
void DrawPlanner::MakeRoom(Bucket& bucket) const {
  const uint32_t id = bucket.mesh->id();
  size_t most = 0;
  for (const MeshRenderer* r : MeshRenderer::active())
    if (r->mesh && r->mesh->id() == id) ++most;
  if (id == Mesh::Primitive(PrimitiveType::Box)->id() || id == Mesh::Primitive(PrimitiveType::Sphere)->id())
    for (const ParticleBurst* b : ParticleBurst::active()) most += b->particles().size();
  bucket.instances.reserve(std::max(most, bucket.instances.size() * 2));
}

// Moves the buckets used within the last 600 builds into a new list and renumbers them. Indices
// change, so order_ must be empty when this runs. At build 1200 a bucket last used in build 600
// stays and one from 599 goes.
void DrawPlanner::DropStaleBuckets() {
  // Rebuilt only when some bucket did go stale: a scene with many meshes keeps them all.
  if (std::none_of(buckets_.begin(), buckets_.end(), [this](const Bucket& b) { return build_ - b.frame > 600; }))
    return;
  std::vector<Bucket> kept;
  std::unordered_map<uint32_t, size_t> index;
  for (auto& [id, i] : bucketIndex_) {
    if (build_ - buckets_[i].frame > 600) continue;
    index.emplace(id, kept.size());
    kept.push_back(std::move(buckets_[i]));
  }
  buckets_.swap(kept);
  bucketIndex_.swap(index);
}

void DrawPlanner::MakeRoom(FramePlan& out) {
  // Shadows that are switched off count too, so enabling one later needs no growth.
  const size_t most = MeshRenderer::set().members() + ParticleBurst::mostParticles() + BlobShadow::made();
  if (out.instances.capacity() < most) out.instances.reserve(most);
  if (blended_.capacity() < most) blended_.reserve(most);
  // A batch per mesh, one per run of see-through things of one mesh (a burst's at least),
  // and the shadows'.
  const size_t batches = buckets_.size() + ParticleBurst::active().capacity() + 8;
  if (out.batches.capacity() < batches) out.batches.reserve(batches);
}

void DrawPlanner::Build(const CameraView& view, FramePlan& out) {
  out.Clear();
  out.camera = view;
  out.lighting = Lighting();
  // Borrowed for this build only; AddInstance reads it for blend depth.
  view_ = &view;
  ++build_;
  order_.clear();
  // Meshes not drawn for a long while (gone with their scene) give their buckets back.
  if (buckets_.size() > 64 && build_ % 600 == 0) DropStaleBuckets();
  blended_.clear();
  shadows_.clear();
  MakeRoom(out);

  // Frustum planes (Gribb–Hartmann) from the clip matrix, normalised.
  const Matrix4x4& m = view.viewProjection;
  // Each pair of planes is the matrix's last row plus and minus row 0, 1 or 2. For i = 3 that is
  // row 3 minus row 1, which is positive where clip y is below w.
  for (int i = 0; i < 6; ++i) {
    int row = i / 2;
    float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    float* p = frustum_[i];
    for (int col = 0; col < 4; ++col) p[col] = m.at(3, col) + sign * m.at(row, col);
    // Unit-length normals make the plane test a distance in world units, comparable with a
    // bounding radius. A zero normal is left alone to avoid dividing by zero.
    float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    if (len > 0)
      for (int col = 0; col < 4; ++col) p[col] /= len;
  }

  for (MeshRenderer* r : MeshRenderer::active()) {
    if (!r->mesh || !r->material) continue;
    GameObject* go = r->gameObject();
    if (!(view.cullingMask & (1 << go->layer()))) continue;
    const Material& mat = *r->material;
    AddInstance(r->mesh, go->transform().localToWorldMatrix(), mat.color, mat.emission, mat.transparent(), out);
  }

  // Static, so their addresses stay valid for the pointers kept in blended_.
  static const std::shared_ptr<const Mesh> box = Mesh::Primitive(PrimitiveType::Box);
  static const std::shared_ptr<const Mesh> sphere = Mesh::Primitive(PrimitiveType::Sphere);
  for (ParticleBurst* burst : ParticleBurst::active()) {
    if (!burst->isPlaying() || !(view.cullingMask & (1 << burst->gameObject()->layer()))) continue;
    const BurstStyle& style = ParticleBurst::Style(burst->kind);
    const std::shared_ptr<const Mesh>& mesh = style.shape == PrimitiveType::Sphere ? sphere : box;
    for (const ParticleBurst::Particle& p : burst->particles()) {
      float s = burst->SizeOf(p);
      Matrix4x4 model = Matrix4x4::TRS(p.position, Quaternion::AngleAxis(p.angle, p.spinAxis), {s, s, s});
      Color color = p.color;
      color.a = burst->OpacityOf(p);
      Color glow = p.color * style.emission;
      AddInstance(mesh, model, color, glow, style.transparent, out);
    }
  }

  // Opaque batches in the order their meshes were first met (stable for a given scene).
  for (size_t i : order_) {
    Bucket& b = buckets_[i];
    if (b.instances.empty()) continue;
    // The start index is read before the insert below. Five boxes followed by three spheres give
    // batches starting at 0 and 5, with counts 5 and 3.
    DrawBatch batch{b.mesh, DrawPass::Opaque, static_cast<uint32_t>(out.instances.size()),
                    static_cast<uint32_t>(b.instances.size())};
    out.instances.insert(out.instances.end(), b.instances.begin(), b.instances.end());
    out.batches.push_back(std::move(batch));
  }

  static const std::shared_ptr<const Mesh> plane = Mesh::Primitive(PrimitiveType::Plane);
  // Shadows go straight into the plan, so nothing else may be appended until their single batch is
  // closed.
  const uint32_t shadowFirst = static_cast<uint32_t>(out.instances.size());
  uint32_t shadowCount = 0;
  for (BlobShadow* s : BlobShadow::active()) {
    if (!(view.cullingMask & (1 << s->gameObject()->layer()))) continue;
    float opacity = s->currentOpacity();
    if (opacity <= 0.0f) continue;
    float d = s->currentRadius() * 2.0f;
    Vector3 p = s->transform().position();
    // Lifted a little off the ground; the GL side also offsets depth.
    Matrix4x4 model = Matrix4x4::TRS({p.x, s->groundHeight + 0.03f, p.z}, Quaternion::identity(), {d, 1, d});
    Vector3 c{p.x, s->groundHeight, p.z};
    bool inside = true;
    // Uses the full diameter as the bound, so a disc near the edge of the view is kept rather than
    // cut early.
    for (const auto& f : frustum_)
      if (f[0] * c.x + f[1] * c.y + f[2] * c.z + f[3] < -d) inside = false;
    if (!inside) {
      ++out.culled;
      continue;
    }
    ++out.visible;
    out.instances.emplace_back();
    Fill(out.instances.back(), model, Color(0, 0, 0, opacity), Color::black());
    ++shadowCount;
  }
  if (shadowCount > 0) out.batches.push_back({plane, DrawPass::Shadow, shadowFirst, shadowCount});

  // See-through things far to near, so each blends over what lies behind it.
  // Ties keep the order they were met in; std::sort with that key needs no scratch memory.
  for (size_t i = 0; i < blended_.size(); ++i) blended_[i].order = static_cast<uint32_t>(i);
  std::sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
  for (const Blended& b : blended_) {
    // Only neighbours in depth order may share a batch, or blending order would be lost: box, box,
    // sphere, box gives three batches of 2, 1 and 1. The pass check keeps a see-through box out of
    // an opaque batch.
    if (!out.batches.empty() && out.batches.back().pass == DrawPass::Transparent &&
        out.batches.back().mesh->id() == (*b.mesh)->id()) {
      ++out.batches.back().count;
    } else {
      out.batches.push_back({*b.mesh, DrawPass::Transparent, static_cast<uint32_t>(out.instances.size()), 1});
    }
    out.instances.push_back(b.data);
  }

  // Do not keep meshes alive through the scratch buckets.
  for (size_t i : order_) buckets_[i].mesh.reset();
  // Drops the borrowed mesh pointers, which may not outlive this build.
  blended_.clear();
  view_ = nullptr;
}

}  // namespace gs
