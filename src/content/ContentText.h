#pragma once
#include <string>
#include <string_view>

namespace gs {

class JsonValue;

// A text content shows the player (a level's title, a creature's name): written in English in
// the content file and shown in the player's language from the string table, under the key
// `prefix` + the text. Returns the text as written; one the English table
// (strings/en.json) lacks is reported at the value's file and path.
std::string ReadShownText(const JsonValue& v, std::string_view prefix, bool nonEmpty = true);

}  // namespace gs
