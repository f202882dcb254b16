/*
 * Opens the window, feeds SDL events to the engine and draws and presents each frame. Create
 * brings up the window first because the renderer and font texture need its GL context, and the
 * destructor undoes this in reverse. Within a frame PumpEvents runs before Render, called by the
 * runner or by BeginFrame. Screen carries the drawable's size between them and is checked against
 * the window in both.
 */
#include "shell/WindowSystem.h"

#include <SDL.h>
#include <imgui.h>

#include <cfloat>

#include "core/Controls.h"
#include "core/GameOptions.h"
#include "engine/hub/App.h"
#include "engine/hub/Screen.h"
#include "adapters/sdl/SdlInput.h"
#include "engine/input/InputSystem.h"
#include "engine/diag/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/hub/ScreenCapture.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace gs {

namespace {
// Ticks are unsigned, so `a` must be the earlier reading or the difference wraps to a huge number.
// At 10,000,000 ticks a second, 50,000 ticks give 0.005 s.
double SecondsBetween(uint64_t a, uint64_t b) {
  return static_cast<double>(b - a) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// F11, or the key the player bound, unless the key is being typed or bound.
bool FullscreenKey(Key k) {
  if (k == Key::None) return false;
  if (const UiSystem* ui = UiSystem::current(); ui && ui->keysTaken()) return false;
  for (Key bound : Controls::binding(Action::Fullscreen).keys)
    if (bound == k) return true;
  return false;
}
}  // namespace

std::unique_ptr<WindowSystem> WindowSystem::Create(const WindowOptions& options, std::string& error) {
  // The constructor is private, out of make_unique's reach. An early return below runs the
  // destructor on a half-built object, which is why that one tests its members before using them.
  std::unique_ptr<WindowSystem> ws(new WindowSystem());
  ws->window_ = std::make_unique<Window>();
  if (!ws->window_->Open(options, error)) return nullptr;
  if (!ws->renderer_.Init(ws->window_->dialect(), error)) {
    error = "the graphics driver rejected a shader: " + error;
    return nullptr;
  }
  ws->imgui_ = std::make_unique<ImGuiLayer>();
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  ws->imgui_->FontAtlas(&pixels, &w, &h);
  ws->fontTexture_ = ws->renderer_.CreateTexture(w, h, pixels, true);
  ws->imgui_->SetFontTexture(ws->fontTexture_);
  ws->uiTextures_ = std::make_unique<gl::GlUiTextures>(ws->renderer_);
  ws->input_ = std::make_unique<SdlInput>(options.controllerMappings);
  // Text input (and the on-screen keyboard on a phone) only while a field is being edited.
  SDL_StopTextInput();
  if (UiSystem* ui = UiSystem::current()) {
    // Layout measures text with the font it is drawn in.
    ImGuiLayer* fonts = ws->imgui_.get();
    // The lambda holds a bare pointer into imgui_, so the destructor clears the measurer before
    // freeing the fonts. FLT_MAX and a wrap width of 0 measure the text as unwrapped, and passing
    // its end means the view needs no terminating null.
    ui->SetTextMeasurer([fonts](std::string_view text, float px, bool bold) {
      return fonts->Font(px, bold)->CalcTextSizeA(px, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
    });
  }
  ws->RefreshScreenSize();
  WindowSystem* self = ws.get();
  // Both counters capture this object and are removed by the same names in the destructor, so a
  // renamed counter must change in both places.
  DevOverlay::AddCounter("3D draw calls", [self] { return self->renderer_.stats().sceneDrawCalls; });
  DevOverlay::AddCounter("instances", [self] { return self->renderer_.stats().instances; });
  Log::Info("Window " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + ", " +
            ws->window_->description());
  return ws;
}

// Callbacks that point into this object are unhooked first, so nothing can call them while the
// members go.
WindowSystem::~WindowSystem() {
  DevOverlay::RemoveCounter("3D draw calls");
  DevOverlay::RemoveCounter("instances");
  if (UiSystem* ui = UiSystem::current()) ui->SetTextMeasurer({});
  if (input_) input_->CloseAll(InputSystem::current());
  input_.reset();
  // GL objects go while their context still exists, then the window.
  if (window_ && window_->isOpen()) {
    if (uiTextures_) uiTextures_->Clear();
    renderer_.DeleteTexture(fontTexture_);
    renderer_.Shutdown();
  }
  uiTextures_.reset();
  imgui_.reset();
  window_.reset();
  // Without a window the screen is the headless default again.
  Screen::SetSize(1280, 720);
  Screen::SetDpi(96.0f);
}

// Screen counts pixels, not window units: on a double-density display a window 1280 wide can have
// a drawable 2560 wide.
void WindowSystem::RefreshScreenSize() {
  int w = 0, h = 0;
  window_->DrawableSize(w, h);
  Screen::SetSize(w, h);
  Screen::SetDpi(window_->dpi());
}

void WindowSystem::PumpEvents() {
  // Start of the work time that Render hands to the timer.
  frameStart_ = SDL_GetPerformanceCounter();
  pumped_ = true;
  UiSystem* ui = UiSystem::current();
  bool wantText = ui && ui->wantsTextInput();
  // SDL is told only when the wish changes. textInput_ starts false, matching the
  // SDL_StopTextInput in Create.
  if (wantText != textInput_) {
    textInput_ = wantText;
    if (wantText)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  int ww = 0, wh = 0;
  window_->WindowSize(ww, wh);
  // SDL gives pointer positions in window units while the game works in pixels: a 2560 pixel
  // drawable on a 1280 wide window gives 2. A zero width falls back to 1 instead of dividing by
  // it.
  const float pixelsPerPoint = ww > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(ww) : 1.0f;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Handled here first, so a resize has already updated Screen when the input code and the sinks
    // get the same event.
    HandleEvent(e);
    if (InputSystem* in = InputSystem::current()) input_->Handle(e, *in, pixelsPerPoint, Screen::width(), Screen::height());
    // A sink must not add or remove sinks while it is called, as that changes the vector under
    // this loop.
    for (auto& [token, sink] : sinks_) sink(e);
  }
  // Not every size change arrives as an event (mode switches without a window manager):
  // the layout follows the drawable the window has now.
  int w = 0, h = 0;
  window_->DrawableSize(w, h);
  if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) RefreshScreenSize();
}

void WindowSystem::BeginFrame() {
  if (!pumped_) PumpEvents();
  // Cleared every frame, so a pump by the runner counts for one frame only.
  pumped_ = false;
}

void WindowSystem::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      if (App::exists()) App::current().Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          RefreshScreenSize();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (App::exists()) App::current().EnterBackground();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (App::exists()) App::current().EnterForeground();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      // Without this, holding F1 or the fullscreen key would flip the mode at the keyboard's
      // repeat rate.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F1) overlay_ = !overlay_;
      if (FullscreenKey(SdlInput::KeyFromScancode(e.key.keysym.scancode))) ToggleFullscreen();
      break;
    default:
      break;
  }
}

void WindowSystem::ToggleFullscreen() {
  SetFullscreen(!window_->fullscreen());
  GameOptions::Values v = GameOptions::values();
  // Read back from the window, so the option records the mode it really has. A listener that
  // answers the change with SetFullscreen returns at once, since the mode already matches.
  v.fullscreen = window_->fullscreen();
  GameOptions::Change(v);
}

void WindowSystem::SetFullscreen(bool on) {
  // Leaving early also protects the saved size: a second "on" would overwrite it with the
  // fullscreen one.
  if (on == window_->fullscreen()) return;
  if (on) window_->WindowSize(windowedW_, windowedH_);
  window_->SetFullscreen(on);
  // Without a window manager SDL leaves the window at the desktop size on the way back:
  // put the size it had before back explicitly.
  if (!on && windowedW_ > 0 && windowedH_ > 0) SDL_SetWindowSize(window_->sdl(), windowedW_, windowedH_);
  RefreshScreenSize();
}

void WindowSystem::CaptureAt(std::filesystem::path file, double seconds) {
  captureFile_ = std::move(file);
  captureAt_ = seconds;
  // Re-arms the single capture slot; a later call replaces the file and time of an earlier one.
  captureDone_ = captureOk_ = false;
  captureError_.clear();
}

int WindowSystem::AddUiPainter(UiPainter painter) {
  // Painters and sinks draw from one counter, so a token is unique across both lists. The first is
  // 1, and removing an unknown token does nothing.
  painters_.emplace_back(nextToken_, std::move(painter));
  return nextToken_++;
}
void WindowSystem::RemoveUiPainter(int token) {
  std::erase_if(painters_, [&](const auto& p) { return p.first == token; });
}
int WindowSystem::AddEventSink(EventSink sink) {
  sinks_.emplace_back(nextToken_, std::move(sink));
  return nextToken_++;
}
void WindowSystem::RemoveEventSink(int token) {
  std::erase_if(sinks_, [&](const auto& p) { return p.first == token; });
}

void WindowSystem::DrawGameUi() {
  UiSystem* ui = UiSystem::current();
  if (!ui) return;
  ui->CollectDrawList(uiList_);
  gl::GlUiTextures& textures = *uiTextures_;
  UiRenderer::Draw(uiList_, *imgui_->Background(), *imgui_,
                   [&textures](const std::shared_ptr<const Sprite>& s) { return textures.For(s); });
  // At 60 frames a second this comes round every five seconds.
  if (Time::frameCount() % 300 == 0) textures.Purge();
}

void WindowSystem::Render() {
  // The drawable can change without an event (moving to another monitor).
  int w = 0, h = 0;
  window_->DrawableSize(w, h);
  if (w != Screen::width() || h != Screen::height()) RefreshScreenSize();
  // Taken from Screen again, so the scene, UI and screenshots of this frame share one size.
  w = Screen::width();
  h = Screen::height();

  // Reset before the scene, so the overlay's counters cover this frame alone.
  renderer_.ResetStats();
  // The 3D view at the player's render scale; the UI below at the window's own pixels.
  renderer_.RenderScene(w, h, static_cast<float>(GameOptions::values().renderScale) / 100.0f);

  // Unscaled time keeps the interface moving when game time is slowed or stopped.
  imgui_->BeginFrame(w, h, Time::unscaledDeltaTime());
  DrawGameUi();
  for (auto& [token, painter] : painters_) painter(*imgui_);
  if (overlay_) DevOverlay::Draw(timer_);
  renderer_.DrawUi(imgui_->EndFrame(), w, h);

  // The small allowance absorbs rounding in a summed clock: a total of 0.9999999999 still meets a
  // target of 1. Pixels are read before the swap, after which the back buffer's contents are
  // undefined.
  if (captureFile_ && !captureDone_ && Time::state().unscaledTime + 1e-9 >= captureAt_) {
    std::vector<uint8_t> pixels;
    // Set before the read, so a failed capture is reported once and not retried every frame.
    captureDone_ = true;
    if (!renderer_.ReadPixels(w, h, pixels)) {
      captureError_ = "cannot read the frame back from the GPU";
    } else {
      captureOk_ = WritePng(*captureFile_, w, h, pixels, captureError_);
    }
    if (captureOk_)
      Log::Info("Screenshot " + captureFile_->string() + " (" + std::to_string(w) + "x" + std::to_string(h) +
                ") at " + std::to_string(Time::state().unscaledTime) + " s");
    else
      Log::Error("Screenshot failed: " + captureError_);
  }

  // Screenshots the game asked for (the C key) show the frame just drawn.
  if (!ScreenCapture::pending().empty()) {
    std::vector<uint8_t> pixels;
    const bool read = renderer_.ReadPixels(w, h, pixels);
    // One read serves all the files, and Take runs even if it failed, so each file gets its log
    // line.
    for (const auto& file : ScreenCapture::Take()) {
      std::string error = read ? "" : "cannot read the frame back from the GPU";
      if (read && WritePng(file, w, h, pixels, error))
        Log::Info("Screenshot saved: " + file.string());
      else
        Log::Error("Screenshot " + file.string() + " not saved: " + error);
    }
  }

  const uint64_t beforeSwap = SDL_GetPerformanceCounter();
  window_->Swap();
  const uint64_t now = SDL_GetPerformanceCounter();
  // The first value is work without the wait for the display, the second the full interval between
  // presents: 4 ms of work at 60 Hz gives about 4 and 16.7. The first frame has no earlier present
  // and is skipped.
  if (lastPresent_ != 0 && frameStart_ != 0)
    timer_.AddFrame(SecondsBetween(frameStart_, beforeSwap), SecondsBetween(lastPresent_, now));
  lastPresent_ = now;
}

}  // namespace gs
