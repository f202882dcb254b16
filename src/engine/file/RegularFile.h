#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace gs {

// Reads a file the game did not write (content, options.ini) as a hostile one: it must be a
// regular file (a FIFO would block the start, a device such as /dev/zero never ends) and
// no larger than a cap, checked before reading and again while reading, through one
// descriptor so what is checked is what is read.
class RegularFile {
 public:
  enum class Result { Ok, Missing, Refused };
  // On Refused, `why` says what is wrong ("it is not a regular file", "it is larger than
  // 8 MB", or the system's reason); Missing is a path with nothing at it.
  static Result Read(const std::filesystem::path& path, size_t maxBytes, std::string& out, std::string& why);
  // "8 MB", "1 MB", "512 bytes".
  static std::string SizeText(size_t bytes);
};

}  // namespace gs
