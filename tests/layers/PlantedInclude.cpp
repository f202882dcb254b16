// Compiled by the layer tests with one layer's include roots: an engine file that reaches
// up into the game must not find the game's header; the same file with the game's roots
// must compile, so the first test fails for the right reason.
#include "engine/math/Vector3.h"
#include "core/Tags.h"

int main() { return gs::Vector3{}.x == 0.0f ? 0 : 1; }
