/*
 * Compiles a vertex and a fragment shader, links them into one GL program and remembers uniform
 * locations by name. Build does all its work on new objects and swaps them in at the end, so a
 * failure leaves the program already held in use.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/gl/GlApi.h"

#include <vector>

namespace gs::gl {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint len = 0;
  if (program)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &len);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &len);
  // The length counts the terminating zero, so 1 also means an empty log.
  if (len <= 1) return {};
  std::vector<char> buf(static_cast<size_t>(len));
  if (program)
    glGetProgramInfoLog(object, len, nullptr, buf.data());
  else
    glGetShaderInfoLog(object, len, nullptr, buf.data());
  return std::string(buf.data());
}

// Returns 0 on failure, with the shader object already deleted and `error` never empty.
GLuint Compile(GLenum stage, const std::string& src, std::string& error) {
  GLuint sh = glCreateShader(stage);
  const char* text = src.c_str();
  glShaderSource(sh, 1, &text, nullptr);
  glCompileShader(sh);
  GLint ok = 0;
  glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = InfoLog(sh, false);
    if (error.empty()) error = "compilation failed without a log";
    glDeleteShader(sh);
    return 0;
  }
  return sh;
}

}  // namespace

GlProgram::~GlProgram() { Reset(); }

void GlProgram::Reset() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
  uniforms_.clear();
}

bool GlProgram::Build(const ProgramSource& source, Dialect dialect, std::string& error) {
  std::string why;
  GLuint vs = Compile(GL_VERTEX_SHADER, WithHeader(dialect, source.vertex, false), why);
  if (!vs) {
    error = std::string(source.name) + " vertex shader: " + why;
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, WithHeader(dialect, source.fragment, true), why);
  if (!fs) {
    glDeleteShader(vs);
    error = std::string(source.name) + " fragment shader: " + why;
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // An attached shader is only marked for deletion here; GL frees it when the program itself goes,
  // so both the success and failure paths are covered.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = std::string(source.name) + " program: " + InfoLog(p, true);
    glDeleteProgram(p);
    return false;
  }
  // Reached only after a successful link, so the old program can go.
  if (program_) glDeleteProgram(program_);
  program_ = p;
  // Locations belong to one linked program; keeping them would point names at the wrong uniforms
  // in the new one.
  uniforms_.clear();
  return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

// Misses are stored as well, so a uniform the program lacks costs one driver query, not one a
// frame. Without a Build first there is no program to ask.
int GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  int loc = glGetUniformLocation(program_, name);
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace gs::gl
