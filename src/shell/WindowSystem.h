#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/hub/EngineSystem.h"
#include "adapters/sdl/Window.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlUiTextures.h"
#include "engine/ui/UiDrawList.h"

union SDL_Event;

namespace gs {

class SdlInput;

// The window front end as a frame-loop system. It pumps SDL events (quit, resize, focus
// lost/gained as background/foreground, F1 overlay, F11 fullscreen, and every input device
// into the InputSystem) and draws at the render point: the 3D view, the UI model through
// ImGui draw lists, the overlay; then takes a requested screenshot and swaps. Owns the
// window, its GL context and everything living in it, so the App that owns this system
// also decides when they go.
//
// The runner pumps events before App::Frame, so input reaches the InputSystem ahead of
// its BeginFrame; when nothing pumped (tests stepping frames), BeginFrame pumps.
class WindowSystem : public EngineSystem {
 public:
  // Null with `error` set when there is no display or no OpenGL 3.3.
  static std::unique_ptr<WindowSystem> Create(const WindowOptions& options, std::string& error);
  ~WindowSystem() override;

  void PumpEvents();
  void BeginFrame() override;
  void Render() override;

  // Writes the first frame drawn at or after `seconds` of unscaled time to `file`.
  void CaptureAt(std::filesystem::path file, double seconds);
  bool captureDone() const { return captureDone_; }
  bool captureOk() const { return captureOk_; }
  const std::string& captureError() const { return captureError_; }

  void SetOverlayVisible(bool on) { overlay_ = on; }
  bool overlayVisible() const { return overlay_; }
  // F11: the other mode, as the player's option (so the options file and screen follow).
  void ToggleFullscreen();
  void SetFullscreen(bool on);

  // Called inside the ImGui frame of every drawn frame, before the overlay: the game UI.
  using UiPainter = std::function<void(ImGuiLayer&)>;
  int AddUiPainter(UiPainter painter);
  void RemoveUiPainter(int token);
  // Gets every SDL event after the window's own handling (input devices hook in here).
  using EventSink = std::function<void(const SDL_Event&)>;
  int AddEventSink(EventSink sink);
  void RemoveEventSink(int token);

  Window& window() { return *window_; }
  SdlInput& input() { return *input_; }
  gl::GlRenderer& renderer() { return renderer_; }
  ImGuiLayer& imgui() { return *imgui_; }
  const FrameTimer& timer() const { return timer_; }

 private:
  WindowSystem() = default;
  void HandleEvent(const SDL_Event& e);
  void RefreshScreenSize();
  void DrawGameUi();

  std::unique_ptr<Window> window_;
  gl::GlRenderer renderer_;
  std::unique_ptr<gl::GlUiTextures> uiTextures_;
  std::unique_ptr<ImGuiLayer> imgui_;
  std::unique_ptr<SdlInput> input_;
  UiDrawList uiList_;
  bool pumped_ = false;
  bool textInput_ = false;
  uint32_t fontTexture_ = 0;
  FrameTimer timer_;
  uint64_t frameStart_ = 0, lastPresent_ = 0;
  bool overlay_ = false;
  int windowedW_ = 0, windowedH_ = 0;  // window size before entering fullscreen
  std::optional<std::filesystem::path> captureFile_;
  double captureAt_ = 0;
  bool captureDone_ = false, captureOk_ = false;
  std::string captureError_;
  std::vector<std::pair<int, UiPainter>> painters_;
  std::vector<std::pair<int, EventSink>> sinks_;
  int nextToken_ = 1;
};

}  // namespace gs
