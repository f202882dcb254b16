/*
 * Reads a text the player will see and reports it when prefix plus text is no string table key; an
 * empty text skips that lookup.
 */
#include "content/ContentText.h"

#include "engine/file/ContentReader.h"
#include "engine/ui/StringTable.h"

namespace gs {

std::string ReadShownText(const JsonValue& v, std::string_view prefix, bool nonEmpty) {
  std::string text = v.AsString(nonEmpty);
  if (!text.empty() && !StringTable::Has(std::string(prefix) + text))
    v.Reject("'" + text + "' has no entry '" + std::string(prefix) + text + "' in strings/en.json");
  return text;
}

}  // namespace gs
