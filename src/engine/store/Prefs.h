#pragma once
#include <string>

namespace gs {

// The running App's settings store, as game components use it.
class Prefs {
 public:
  static int GetInt(const std::string& key);
  static int GetInt(const std::string& key, int def);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
};

}  // namespace gs
