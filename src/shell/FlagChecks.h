#pragma once
#include <string>

namespace gs {

struct CommandLine;
struct GameContent;

// Flags whose valid values come from the content: --level must be a level of the chosen
// career, --creature a creature of the chosen faction's roster. Empty when fine, else the
// message naming the flag (the caller exits 2, as for any bad flag).
std::string CheckFlagsAgainstContent(const CommandLine& options, const GameContent& content);

}  // namespace gs
