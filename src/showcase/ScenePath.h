#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// The object at "Root/child/grandchild": the first active object named Root, then the
// path below it (inactive children included). nullptr when any step is missing.
GameObject* FindScenePath(std::string_view path);

// The six variant paths of one part under `root`: "<root>/<part>_A" … "<root>/<part>_W".
std::array<std::string, 6> VariantPaths(std::string_view root, std::string_view part);

// Looks up six part paths into `out`. A path that finds nothing is logged once, here, as
// "<owner>: no object at <path>; that slot is skipped", and its slot stays empty, so every
// later use of it does nothing instead of failing.
void LookUpParts(const std::array<std::string, 6>& paths, std::array<Handle<GameObject>, 6>& out,
                 std::string_view owner);

// Shows or hides an object if it exists.
inline void ShowIf(const Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->SetActive(on);
}

// One part of a robot: its six variants and the variant worn.
struct PartSlot {
  std::array<Handle<GameObject>, 6>* variants;
  int* worn;
};

// Draws a variant for each slot, in the order given, then shows every drawn variant; the
// order of the draws is what a seed repeats.
void WearRandomVariants(std::initializer_list<PartSlot> slots);

// Wraps a part variant into 0..5.
inline int WrapVariant(int v) { return v < 0 ? 5 : (v > 5 ? 0 : v); }
inline bool IsVariant(int v) { return v >= 0 && v < 6; }

}  // namespace gs
