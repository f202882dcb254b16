#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/ActiveSet.h"
#include "engine/render/Mesh.h"

namespace gs {

enum class BurstKind { Explosion, Debris, Splash, Sparks, Smoke };

// How one kind of burst looks and moves. The table is fixed; `scale` and `color` on the
// component vary it per use.
struct BurstStyle {
  PrimitiveType shape;
  int count;
  float speedMin, speedMax;
  float upBias;          // 0: all directions; 1: upper hemisphere only
  float gravity;         // metres/s², negative pulls down
  float drag;            // velocity loss per second (fraction)
  float lifeMin, lifeMax;
  float sizeMin, sizeMax;
  float growth;          // size at the end of life, as a multiple of the start size
  Color colorA, colorB;  // each particle picks a colour between these
  float emission;        // share of the colour added unlit (glow)
  bool transparent;      // fades out; drawn in the blended pass
  bool bounces;          // hits the ground plane and bounces (stones); otherwise passes
  float spin;            // degrees per second, at most
};

// A one-shot burst of small pieces: explosion flame, debris stones, a colour splash,
// electric sparks or smoke. Simulated in Update (scaled time, seeded Random), so it runs
// the same headless and in the window; the renderer only draws the particles. The buffer
// is sized for the largest kind when the burst is made, since most bursts wait switched off
// (pooled effects, a meteor's blast) and their first play comes in the middle of a level;
// only a `count` above that sizes it again, once.
class ParticleBurst : public Component {
 public:
  struct Particle {
    Vector3 position, velocity, spinAxis;
    float age, life, size, angle, spinSpeed;
    Color color;
  };

  BurstKind kind = BurstKind::Explosion;
  float scale = 1.0f;               // multiplies speed and size
  int count = 0;                    // 0: the kind's default
  Color color = Color::white();     // colour of a splash; tints the other kinds
  bool playOnEnable = true;
  bool deactivateWhenDone = false;  // hand the object back to its pool when the burst ends
  float groundHeight = 0.0f;        // where bouncing pieces land

  static constexpr int kMaxParticles = 256;
  static const BurstStyle& Style(BurstKind kind);

  ParticleBurst();
  ~ParticleBurst() override;

  // Starts a new burst at the object's position (a running one is replaced).
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Current size and opacity of a particle, from its age.
  float SizeOf(const Particle& p) const;
  float OpacityOf(const Particle& p) const;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  static const std::vector<ParticleBurst*>& active();
  // Particles all the bursts that exist could show at once, at their largest style.
  static size_t mostParticles();

 private:
  friend class ActiveSet<ParticleBurst>;
  int32_t activeSlot_ = -1;
  bool playing_ = false;
  std::vector<Particle> particles_;
};

}  // namespace gs
