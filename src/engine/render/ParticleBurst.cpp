/*
 * Simulates short particle effects on the CPU, driven by a table of styles. Play fills the
 * particle list from the style, Update ages and moves the particles and drops the expired ones,
 * and SizeOf and OpacityOf derive the current look from age. The style is looked up by kind on
 * every use, so changing kind during a burst changes its motion and look at once. Particles live
 * in world space and do not follow the object after Play.
 */
#include "engine/render/ParticleBurst.h"

#include <array>

#include "engine/diag/Random.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace gs {

namespace {
ActiveSet<ParticleBurst> bursts;

// Exaggerated on purpose: effects are read at a glance from a high camera.
const std::array<BurstStyle, 5> kStyles = {{
    // Explosion: glowing fireballs that swell and fade.
    {PrimitiveType::Box, 28, 5, 13, 0.3f, -3, 2.5f, 0.45f, 0.95f, 0.7f, 1.5f, 1.8f, Color::Hex(0xFFE14D),
     Color::Hex(0xFF4A1C), 0.9f, true, false, 240},
    // Debris: grey and brown stones thrown up, falling and bouncing.
    {PrimitiveType::Box, 18, 5, 11, 0.8f, -22, 0.2f, 1.2f, 2.0f, 0.25f, 0.6f, 1.0f, Color::Hex(0x8C8378),
     Color::Hex(0x5E4B3C), 0, false, true, 360},
    // Splash: droplets of the burst's colour.
    {PrimitiveType::Sphere, 24, 3, 8, 0.7f, -14, 0.3f, 0.6f, 1.1f, 0.15f, 0.35f, 0.4f, Color::white(),
     Color::Hex(0xDDDDDD), 0.15f, false, false, 0},
    // Sparks: fast, tiny, bright and short-lived.
    {PrimitiveType::Box, 20, 8, 16, 0.2f, -6, 3.0f, 0.2f, 0.5f, 0.08f, 0.18f, 0.6f, Color::Hex(0xB8F4FF),
     Color::Hex(0xFFF27A), 1.0f, false, false, 720},
    // Smoke: slow grey puffs that rise and grow.
    {PrimitiveType::Sphere, 14, 1, 3, 0.6f, 1.5f, 1.0f, 1.5f, 2.8f, 0.8f, 1.4f, 2.6f, Color::Hex(0x9A9A9A),
     Color::Hex(0x5C5C5C), 0, true, false, 30},
}};

// Gives 28 with the present table.
int LargestStyleCount() {
  int n = 0;
  for (const BurstStyle& s : kStyles) n = s.count > n ? s.count : n;
  return n;
}
}  // namespace

GS_RESET_STATICS(ParticleBurst) { bursts.Clear(); }

ParticleBurst::ParticleBurst() {
  static const int largest = LargestStyleCount();
  // Reserving for the largest style lets Play run at any style's own count without allocating.
  particles_.reserve(static_cast<size_t>(largest));
  bursts.Join();
}

ParticleBurst::~ParticleBurst() { bursts.Leave(); }

// The kind is the index into kStyles, so the table must keep the order of BurstKind.
const BurstStyle& ParticleBurst::Style(BurstKind kind) { return kStyles[static_cast<size_t>(kind)]; }
const std::vector<ParticleBurst*>& ParticleBurst::active() { return bursts.items(); }
size_t ParticleBurst::mostParticles() {
  static const size_t largest = static_cast<size_t>(LargestStyleCount());
  return bursts.members() * largest;
}

void ParticleBurst::OnEnable() {
  bursts.Add(this, activeSlot_);
  if (playOnEnable) Play();
}

void ParticleBurst::OnDisable() {
  bursts.Remove(activeSlot_);
  // Drops the live particles, so enabling again starts empty unless playOnEnable is set.
  Stop();
}

// Restarts the burst: particles still in flight are discarded. A positive count replaces the
// style's number, up to kMaxParticles.
void ParticleBurst::Play() {
  const BurstStyle& s = Style(kind);
  int n = count > 0 ? count : s.count;
  if (n > kMaxParticles) n = kMaxParticles;
  particles_.clear();
  if (particles_.capacity() < static_cast<size_t>(n)) particles_.reserve(static_cast<size_t>(n));
  const Vector3 origin = transform().position();
  // A splash runs from the burst's colour to a slightly darker shade of it; the other kinds
  // multiply both style colours by it.
  const Color tintA = kind == BurstKind::Splash ? color : s.colorA * color;
  const Color tintB = kind == BurstKind::Splash ? color * s.colorB : s.colorB * color;
  for (int i = 0; i < n; ++i) {
    Particle p;
    Vector3 dir = Random::onUnitSphere();
    // Bias towards up: fold the lower half up, then lift.
    if (dir.y < 0 && Random::value() < s.upBias) dir.y = -dir.y;
    // With upBias 0.3, a direction whose y is -0.2 is lifted to 0.1 before it is normalized.
    dir = (dir + Vector3::up() * s.upBias).normalized();
    p.position = origin + dir * (0.2f * scale);
    p.velocity = dir * (Random::Range(s.speedMin, s.speedMax) * scale);
    p.life = Random::Range(s.lifeMin, s.lifeMax);
    p.age = 0;
    p.size = Random::Range(s.sizeMin, s.sizeMax) * scale;
    p.spinAxis = Random::onUnitSphere();
    p.spinSpeed = Random::Range(-s.spin, s.spin);
    p.angle = Random::Range(0.0f, 360.0f);
    p.color = Color::Lerp(tintA, tintB, Random::value());
    particles_.push_back(p);
  }
  playing_ = n > 0;
}

void ParticleBurst::Stop() {
  particles_.clear();
  playing_ = false;
}

float ParticleBurst::SizeOf(const Particle& p) const {
  // A life of zero counts as finished, which avoids dividing by zero.
  float t = p.life > 0 ? Mathf::Clamp01(p.age / p.life) : 1.0f;
  return p.size * Mathf::LerpUnclamped(1.0f, Style(kind).growth, t);
}

float ParticleBurst::OpacityOf(const Particle& p) const {
  if (!Style(kind).transparent) return 1.0f;
  float t = p.life > 0 ? Mathf::Clamp01(p.age / p.life) : 1.0f;
  // Fades slowly at first and fast at the end: 0.75 at half the life, 0.19 at nine tenths.
  return 1.0f - t * t;
}

void ParticleBurst::Update() {
  if (!playing_) return;
  const BurstStyle& s = Style(kind);
  const float dt = Time::deltaTime();
  // This form of drag stays between 0 and 1 even on a long frame, so it never reverses the
  // velocity. Drag 2.5 with dt 0.1 keeps 0.8.
  const float keep = 1.0f / (1.0f + s.drag * dt);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The last particle fills the gap and i stays put, so that one is updated next in this same
      // pass. The order of particles is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity.y += s.gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.angle += p.spinSpeed * dt;
    if (s.bounces && p.position.y < groundHeight + p.size * 0.5f) {
      p.position.y = groundHeight + p.size * 0.5f;
      // Only a falling particle is turned round: -10 becomes 3.5. One already rising keeps its
      // speed.
      if (p.velocity.y < 0) p.velocity.y *= -0.35f;
      p.velocity.x *= 0.6f;
      p.velocity.z *= 0.6f;
      p.spinSpeed *= 0.6f;
    }
    ++i;
  }
  if (particles_.empty()) {
    playing_ = false;
    // Reached only when the last particle expires here; after Stop, Update returns at the top and
    // the object stays active.
    if (deactivateWhenDone) gameObject()->SetActive(false);
  }
}

}  // namespace gs
