#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace gs {

// Surface look: a base colour lit by the scene's lights, an emission added unlit (lit
// windows, fire, neon) and whether it is see-through. Materials are shared by many
// renderers; changing one changes all of them. Per-object tints belong in their own
// material (colour is per-instance data, so different materials still batch together).
class Material : public std::enable_shared_from_this<Material> {
 public:
  std::string name;
  Color color = Color::white();
  Color emission = Color::black();  // rgb added after lighting; alpha unused
  bool seeThrough = false;          // blended with what is behind it; colour.a is its opacity

  static std::shared_ptr<Material> Create(Color color, Color emission = Color::black(), std::string name = {});

  // Drawn in the blended pass, after every opaque surface.
  bool transparent() const { return seeThrough || color.a < 1.0f; }

  // The see-through twin of this material: same colour and emission at `opacity`,
  // made on first use and shared by every renderer that asks for it. A later call with
  // another opacity updates the shared twin.
  std::shared_ptr<Material> SeeThroughVariant(float opacity = 0.35f);

 private:
  std::shared_ptr<Material> seeThroughVariant_;
};

}  // namespace gs
