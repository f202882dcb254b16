#pragma once
#include <string>

namespace gs::gl {

// Shader bodies are written once, in the common ground of GLSL 3.30 core and GLSL ES 3.00
// (explicit attribute and output locations, in/out, texture(), no integer or double
// extensions), and get the version line of the context they are compiled for.
enum class Dialect { Desktop330, Es300 };

std::string WithHeader(Dialect dialect, const char* body, bool fragment);

struct ProgramSource {
  const char* name;
  const char* vertex;
  const char* fragment;
};

// Instanced, lit, fogged meshes (opaque and see-through).
const ProgramSource& LitProgram();
// Blob shadows: soft discs on the ground.
const ProgramSource& ShadowProgram();
// Background gradient, sun or moon disc and stars, from a full-screen triangle.
const ProgramSource& SkyProgram();
// Textured, coloured 2D triangles (Dear ImGui draw lists).
const ProgramSource& UiProgram();

}  // namespace gs::gl
