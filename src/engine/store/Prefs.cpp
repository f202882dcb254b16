/*
 * Each static call goes straight to the settings store of the current App; nothing is cached here,
 * so the store's rule of calling from one thread holds for these calls too.
 */
#include "engine/store/Prefs.h"

#include "engine/hub/App.h"
#include "engine/store/SettingsStore.h"

namespace gs {

// Looked up anew on every call, so no reference is kept across a change of App.
static SettingsStore& S() { return App::current().store(); }

int Prefs::GetInt(const std::string& key) { return S().GetInt(key); }
int Prefs::GetInt(const std::string& key, int def) { return S().GetInt(key, def); }
void Prefs::SetInt(const std::string& key, int value) { S().SetInt(key, value); }
std::string Prefs::GetString(const std::string& key, const std::string& def) { return S().GetString(key, def); }
void Prefs::SetString(const std::string& key, const std::string& value) { S().SetString(key, value); }
bool Prefs::HasKey(const std::string& key) { return S().HasKey(key); }
void Prefs::DeleteKey(const std::string& key) { S().DeleteKey(key); }
void Prefs::DeleteAll() { S().DeleteAll(); }
// With the Thread writer, true means handed over, not yet on disk.
bool Prefs::Save() { return S().Save(); }

}  // namespace gs
