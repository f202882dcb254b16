#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace gs {

// Pictures the UI names without shipping image files, drawn at start-up as RGBA (white,
// so an Image's colour tints them): "joystick_base" (a ring over a faint disc),
// "joystick_thumb" and "circle" (a disc), "ring", "marker_arrow" (an arrow pointing up).
// Edges are anti-aliased. False for a name that is not one of them.
bool BuiltinSpritePixels(std::string_view name, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace gs
