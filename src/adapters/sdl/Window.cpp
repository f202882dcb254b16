/*
 * Owns the SDL video subsystem, one window and its OpenGL context. Open acquires them in that
 * order and, when a step fails, fills in the error text and calls Close, which releases whatever
 * was reached. The other methods work on window_ or context_ and do nothing, or return a neutral
 * value, while there is none. vsync_ records what the driver accepted rather than what was
 * requested.
 */
#include "adapters/sdl/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/gl/DriverAllocations.h"
#include "engine/render/gl/GlApi.h"

namespace gs {

namespace {

// A variable that is set but empty counts as not set.
bool ExplicitVideoDriver() {
  const char* env = std::getenv("SDL_VIDEODRIVER");
  return env && *env;
}

}  // namespace

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& o, std::string& error) {
  // Opening again replaces the earlier window and context instead of leaking them.
  Close();
  GS_DRIVER_SCOPE;
#if defined(__SANITIZE_ADDRESS__)
  // Mesa's software rasteriser threads still running at exit crash the leak checker's
  // thread walk; sanitizer runs render on the calling thread instead.
  setenv("LP_NUM_THREADS", "0", 0);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return false;
  }
  // Set straight away, so that Close on any later failure gives back this one subsystem reference.
  videoInit_ = true;
  // With nothing to show on, SDL falls back to its offscreen or dummy driver. That is not
  // a game window: say so instead of running invisibly. Asking for one by name is allowed.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && !ExplicitVideoDriver() && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Both variables empty means there is no display to try; if either is set, a display was named
    // but SDL could not use it, and the message says which case it is.
    error = (display && *display) || (wayland && *wayland)
                ? "cannot reach the display named by DISPLAY / WAYLAND_DISPLAY"
                : "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    Close();
    return false;
  }

  // GL attributes are global to SDL and outlive a window, so values from an earlier Open could
  // leak into this one. They must be set before the window is created, because its pixel format is
  // chosen from them.
  SDL_GL_ResetAttributes();
  if (o.openGlEs) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window_) {
    error = std::string("cannot create an OpenGL window (") + SDL_GetError() + ")";
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string(o.openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3") + " is not available (" + SDL_GetError() + ")";
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Both queries ask the driver through the current context, so they have to follow
  // SDL_GL_MakeCurrent.
  const bool desktop = gl::IsDesktopGl();
  const int version = gl::GlVersion();
  // Creating a context does not prove it is the kind requested. The first test is true when the
  // kinds differ: openGlEs set and a desktop context, or neither. Versions are major * 10 + minor,
  // so 33 passes for desktop, while 32 fails and is reported as 3.2.
  if (desktop == o.openGlEs || version < (o.openGlEs ? 30 : 33)) {
    error = std::string(o.openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3") + " is not available (the driver gives " +
            (desktop ? "OpenGL " : "OpenGL ES ") + std::to_string(version / 10) + "." +
            std::to_string(version % 10) + ")";
    Close();
    return false;
  }
  dialect_ = o.openGlEs ? gl::Dialect::Es300 : gl::Dialect::Desktop330;
  // A driver may refuse the swap interval; the window still opens, with vsync_ false.
  vsync_ = o.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!o.vsync) SDL_GL_SetSwapInterval(0);
  return true;
}

// Releases in reverse order of creation, since the context depends on the window and the window on
// the video subsystem. Each member is cleared afterwards, so calling this twice, or after a partly
// failed Open, is harmless.
void Window::Close() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoInit_ = false;
}

void Window::SetIcon(int width, int height, const std::vector<uint8_t>& rgba) {
  // Four bytes per pixel with no row padding: a 64 by 64 icon needs exactly 16384 bytes. Any other
  // size is ignored, as SDL would read by width and height, not by the vector's length.
  if (!window_ || rgba.size() != static_cast<size_t>(width) * height * 4) return;
  // SDL copies the pixels, so the surface only borrows them.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::Swap() {
  GS_DRIVER_SCOPE;
  if (window_) SDL_GL_SwapWindow(window_);
}

void Window::SetFullscreen(bool on) {
  if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Returns whether the request was met. If the driver refuses vsync, the interval is set to 0 and
// the result is false; switching it off on an open window returns true.
bool Window::SetVsync(bool on) {
  if (!window_) return false;
  vsync_ = on && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
  return vsync_ == on;
}

bool Window::fullscreen() const {
  // SDL's desktop-fullscreen value includes the plain fullscreen bit, so either mode counts as
  // fullscreen.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::DrawableSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::WindowSize(int& width, int& height) const {
  // Zeroed first, so callers such as dpi() get 0 by 0 when there is no window.
  width = height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

float Window::dpi() const {
  float d = 96.0f;
  if (window_) {
    int index = SDL_GetWindowDisplayIndex(window_);
    float ddpi = 0;
    // The 96 default stays when the display is unknown or reports no usable density.
    if (index >= 0 && SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) d = ddpi;
  }
  // Drawable pixels beyond window points (a retina-style display) raise the density too.
  int dw = 0, dh = 0, ww = 0, wh = 0;
  DrawableSize(dw, dh);
  WindowSize(ww, wh);
  // A 1280-point window drawn with 2560 pixels doubles the value, so 96 becomes 192. The test on
  // ww also avoids dividing by zero without a window.
  if (ww > 0 && dw > ww) d *= static_cast<float>(dw) / static_cast<float>(ww);
  return d;
}

std::string Window::description() const {
  if (!context_) return "no context";
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // An ES version string already starts with "OpenGL ES", so only desktop contexts get the prefix.
  // glGetString may return null, which is shown as "?".
  return std::string(gl::IsDesktopGl() ? "OpenGL " : "") + (version ? version : "?") + ", " +
         (renderer ? renderer : "?") + (vsync_ ? ", vsync" : ", no vsync");
}

}  // namespace gs
