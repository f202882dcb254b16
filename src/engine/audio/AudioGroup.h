#pragma once
#include <cstdint>

namespace gs {

// The mixer's groups: every sound belongs to one, and each has a volume of its own under the
// master volume (the options screen's music, effects and interface volumes).
enum class AudioGroup : uint8_t { Music, Effects, Interface, Count };

}  // namespace gs
