#pragma once
#include <array>

namespace gs {

// Variant order of every part list: A, B, H, L, S, W.
inline constexpr std::array<const char*, 6> kVariantLetters = {"A", "B", "H", "L", "S", "W"};

// One row per variant: {slot taking the part colour, colour index, slot taking the base colour}.
using MatTable = std::array<std::array<int, 3>, 6>;

inline constexpr MatTable kHeadMatIndex = {{{1, 0, 0}, {1, 1, 3}, {1, 2, 2}, {3, 3, 0}, {0, 4, 2}, {2, 5, 3}}};
inline constexpr MatTable kArmsMatIndex = {{{2, 0, 1}, {0, 1, 2}, {1, 2, 0}, {2, 3, 1}, {2, 4, 0}, {2, 5, 0}}};
inline constexpr MatTable kBodyMatIndex = {{{0, 0, 2}, {1, 1, 3}, {0, 2, 1}, {0, 3, 2}, {1, 4, 2}, {0, 5, 2}}};
inline constexpr MatTable kLegsMatIndex = {{{0, 0, 1}, {1, 1, 0}, {2, 2, 0}, {0, 3, 1}, {2, 4, 0}, {0, 5, 1}}};
inline constexpr MatTable kFaceMatIndex = {{{1, 0, 2}, {0, 1, 0}, {0, 2, 3}, {0, 3, 2}, {0, 4, 2}, {1, 5, 0}}};

// Material slots every part variant has.
inline constexpr int kPartSlots = 4;
// The base colour at start.
inline constexpr int kStartBaseColour = 6;
// Colour index after `c`, wrapping after 7 to 0 (anything outside 0..7 also restarts at 0).
inline constexpr int NextColour(int c) { return c >= 0 && c < 7 ? c + 1 : 0; }

}  // namespace gs
