#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/gl/GlShaders.h"

struct SDL_Window;

namespace gs {

struct WindowOptions {
  std::string title = "Gigastomp";
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;      // tests: a context without showing anything
  bool openGlEs = false;    // ask for OpenGL ES 3.0 instead of desktop 3.3 core
  std::filesystem::path controllerMappings;  // gamecontrollerdb.txt, read if it is there
};

// The SDL2 window and its OpenGL context (3.3 core, or ES 3.0), loaded through libepoxy.
// Resizable and high-DPI aware: sizes for drawing are the drawable's pixels.
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False with a reason a player can act on (no display, no OpenGL 3.3, ...).
  bool Open(const WindowOptions& options, std::string& error);
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  void Swap();
  // The window's icon for the desktop's task bar and switcher: rgba rows from the top.
  void SetIcon(int width, int height, const std::vector<uint8_t>& rgba);
  void SetFullscreen(bool on);
  bool fullscreen() const;
  void DrawableSize(int& width, int& height) const;
  void WindowSize(int& width, int& height) const;
  float dpi() const;
  bool vsync() const { return vsync_; }
  // False (and no vsync) when the driver cannot wait for the display.
  bool SetVsync(bool on);
  gl::Dialect dialect() const { return dialect_; }
  // "OpenGL 4.5 (Core Profile) Mesa ..., llvmpipe" for the log.
  std::string description() const;
  SDL_Window* sdl() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
  bool videoInit_ = false;
  gl::Dialect dialect_ = gl::Dialect::Desktop330;
};

}  // namespace gs
