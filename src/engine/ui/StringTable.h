#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

// The texts shown to the player, by key, in one language: `strings/<lang>.json` in the
// content folder, an object of key → text in which "{0}", "{1}", ... stand for the numbers
// (or names) filled in when shown. English (en.json) is always loaded too: a key the
// language lacks shows the English text, and is logged once. Before any load, the shipped
// English table is read on first use, so a screen built in a test reads as in the game.
class StringTable {
 public:
  // Loads `lang` (and English) from `folder`; an unknown language logs and keeps English.
  // Problems are returned as "file: path: message" lines.
  static std::vector<std::string> Load(const std::filesystem::path& folder, const std::string& lang);
  static const std::string& language();
  // The folder the tables were loaded from (before any load, the shipped one).
  static std::filesystem::path folder();
  // Loads another language from the same folder.
  static std::vector<std::string> Switch(const std::string& lang);
  // The languages shipped in `folder`, by code.
  static std::vector<std::string> Languages(const std::filesystem::path& folder);
  // One text of another language's table in `folder` (empty when it has none), read from its
  // file: a language's name as that language writes it.
  static std::string Peek(const std::filesystem::path& folder, const std::string& lang, std::string_view key);
  // "de_DE.UTF-8" → "de"; "C", "POSIX" and empty give "en".
  static std::string FromLocale(std::string_view locale);

  static const std::string& Get(std::string_view key);
  // The text with {0}, {1}, ... replaced by the arguments in order.
  static std::string Format(std::string_view key, std::initializer_list<std::string_view> args);
  // The same substitution in a given text (what Format does after the look-up).
  static std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);
  // True when the key is in the English table.
  static bool Has(std::string_view key);
};

// Shorthands for builders: T("menu.play"), T("shop.price", {std::to_string(n)}).
inline const std::string& T(std::string_view key) { return StringTable::Get(key); }
inline std::string T(std::string_view key, std::initializer_list<std::string_view> args) {
  return StringTable::Format(key, args);
}

}  // namespace gs
