#pragma once
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace gs {

// Reads a whole word as a number, as from_chars does: no leading spaces, nothing left over,
// the same in every locale. The browser build's C++ library has no from_chars for floating
// point; its C library reads numbers alike in every locale, so strtod/strtof are as strict
// there (a '+' sign aside).
template <class Real>
bool ReadReal(std::string_view s, Real& out) {
  static_assert(std::is_same_v<Real, float> || std::is_same_v<Real, double>);
  if (s.empty()) return false;
#ifdef __EMSCRIPTEN__
  const std::string text(s);
  char* end = nullptr;
  if constexpr (std::is_same_v<Real, float>)
    out = std::strtof(text.c_str(), &end);
  else
    out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
#else
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
#endif
}

}  // namespace gs
