#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/gl/GlShaders.h"

namespace gs::gl {

// A linked GLSL program. Needs a current GL context for its whole life.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure returns false and fills `error` with the driver's log.
  bool Build(const ProgramSource& source, Dialect dialect, std::string& error);
  void Use() const;
  // Deletes the program (needs the context).
  void Reset();
  // -1 for a uniform the program does not have (or the driver optimised away).
  int Uniform(const char* name);
  uint32_t name() const { return program_; }

 private:
  uint32_t program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace gs::gl
