/*
 * Drives a real SDL and OpenGL window with synthetic events and checks what reaches the rest of
 * the engine: focus, input, the overlay, screen size, text measuring and captures. Tests push
 * events into SDL's queue, then run frames, in which the window system takes them up and updates
 * the shared Input, Screen and GameOptions state. The fixture skips the tests where no suitable
 * window can be made.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <imgui.h>

#include <cfloat>

#include "core/GameOptions.h"
#include "engine/io/IoSystems.h"
#include "engine/hub/Screen.h"
#include "support/TestApp.h"
#include "shell/WindowSystem.h"
#include "support/TestWindow.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"

namespace gs {
namespace {

class WindowSystemTest : public ::testing::Test {
 protected:
  // The I/O systems go in before the window. A skip here keeps the test body from running, so
  // tests may use `window` without a null check.
  void SetUp() override {
    io = std::make_unique<IoSystems>(InstallIoSystems(app));
    std::string error;
    auto ws = test::MakeTestWindow(320, 200, error);
    if (!ws) GTEST_SKIP() << "no OpenGL 3.3 window here: " << error;
    // The app takes ownership of the window system; `window` only points at it and is valid as
    // long as the app is.
    window = &app.AddSystem(std::move(ws));
  }
  // Queues one event without handling it; a frame or PumpEvents() must follow. The event starts
  // zeroed and only the fields for its type are filled in.
  void Push(Uint32 type, Uint8 windowEvent = 0, SDL_Keycode key = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) {
      e.window.event = windowEvent;
      e.window.windowID = SDL_GetWindowID(window->window().sdl());
    }
    if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
      e.key.keysym.sym = key;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  TestApp app;
  // Declared after `app`, so it is destroyed first, while the app it was installed in still
  // exists.
  std::unique_ptr<IoSystems> io;
  WindowSystem* window = nullptr;
};

TEST_F(WindowSystemTest, FocusDecidesBackgroundAndForeground) {
  app.store().SetInt("coins", 42);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  app.frames(1);
  EXPECT_TRUE(app.inBackground());
  {
    // A second store opened on the same file sees only what was written to disk, so 42 here cannot
    // come from the app's memory.
    SettingsStore fresh(app.dataFolder() / "prefs.db");
    EXPECT_EQ(fresh.GetInt("coins"), 42) << "going to the background saved the store";
  }
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  app.frames(1);
  EXPECT_FALSE(app.inBackground());
}

TEST_F(WindowSystemTest, KeysAndQuit) {
  EXPECT_FALSE(window->overlayVisible());
  Push(SDL_KEYDOWN, 0, SDLK_F1);
  app.frames(1);
  EXPECT_TRUE(window->overlayVisible());
  std::vector<Uint32> seen;
  // Added after the first F1 was handled, so `seen` holds events from the second frame on. The
  // sink refers to a local, which is why it is removed before the test ends.
  int token = window->AddEventSink([&](const SDL_Event& e) { seen.push_back(e.type); });
  Push(SDL_KEYDOWN, 0, SDLK_F1);
  Push(SDL_QUIT);
  app.frames(1);
  EXPECT_FALSE(window->overlayVisible());
  EXPECT_TRUE(app.quitRequested());
  EXPECT_NE(std::find(seen.begin(), seen.end(), static_cast<Uint32>(SDL_QUIT)), seen.end())
      << "input devices see every event";
  window->RemoveEventSink(token);
}

TEST_F(WindowSystemTest, DevicesReachTheInputModelInTheFramePumped) {
  Push(SDL_KEYDOWN, 0, SDLK_d);
  window->PumpEvents();  // what the runner does before each frame
  app.frames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::D)) << "pumped before the frame: seen in that frame";
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // No key-up is pushed for D, so the axis can return to 0 only because losing focus releases held
  // keys.
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  app.frames(2);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "nothing stays held after focus loss";
}

TEST_F(WindowSystemTest, LayoutMeasuresTextWithTheDrawnFont) {
  ImFont* font = window->imgui().Font(40, false);
  // FLT_MAX and a wrap width of 0 measure the text as one unbroken line, the same way the layout's
  // figure is compared.
  const float expected = font->CalcTextSizeA(40, FLT_MAX, 0, "Smash the cars").x;
  EXPECT_FLOAT_EQ(io->ui.MeasureText("Smash the cars", 40, false), expected);
  EXPECT_GT(io->ui.MeasureText("Smash the cars", 40, true), expected) << "bold is wider";
}

TEST_F(WindowSystemTest, F11TogglesFullscreenAndResizesTheScreen) {
  Push(SDL_KEYDOWN, 0, SDLK_F11);
  app.frames(1);
  EXPECT_TRUE(GameOptions::values().fullscreen) << "the option follows, so the options file is written";
  // Leaves fullscreen and resizes through SDL directly, so the screen size has to follow the
  // window itself and not the F11 handling.
  SDL_SetWindowFullscreen(window->window().sdl(), 0);
  SDL_SetWindowSize(window->window().sdl(), 400, 300);
  app.frames(2);
  int w = 0, h = 0;
  window->window().DrawableSize(w, h);
  EXPECT_EQ(Screen::width(), w);
  EXPECT_EQ(Screen::height(), h);
}

TEST_F(WindowSystemTest, F11TwiceComesBackToTheWindowedSizeAndTheScreenFollowsTheDrawable) {
  // The window is shown first and given two frames, so the size remembered as w0 by h0 is a
  // settled one.
  SDL_ShowWindow(window->window().sdl());
  app.frames(2);
  const int w0 = Screen::width(), h0 = Screen::height();
  auto screenIsDrawable = [&] {
    int w = 0, h = 0;
    window->window().DrawableSize(w, h);
    return Screen::width() == w && Screen::height() == h;
  };
  Push(SDL_KEYDOWN, 0, SDLK_F11);
  app.frames(3);
  EXPECT_TRUE(window->window().fullscreen());
  EXPECT_TRUE(screenIsDrawable());
  Push(SDL_KEYDOWN, 0, SDLK_F11);
  app.frames(3);
  EXPECT_FALSE(window->window().fullscreen());
  EXPECT_TRUE(screenIsDrawable());
  EXPECT_EQ(Screen::width(), w0) << "back to the windowed width";
  EXPECT_EQ(Screen::height(), h0);
  // A size change that comes without an event is picked up on the next frame.
  SDL_SetWindowSize(window->window().sdl(), 360, 240);
  // Drops the resize event just queued; only comparing the drawable's size each frame can now
  // notice the change.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  app.frames(1);
  EXPECT_TRUE(screenIsDrawable());
}

TEST_F(WindowSystemTest, ScreenIsTheDrawableAndUiPaintersRunEachFrame) {
  int w = 0, h = 0;
  window->window().DrawableSize(w, h);
  EXPECT_EQ(Screen::width(), w);
  EXPECT_EQ(Screen::height(), h);
  // Counts painter calls: three frames give 3, and the count must stay at 3 after removal.
  int painted = 0;
  int token = window->AddUiPainter([&](ImGuiLayer&) { ++painted; });
  app.frames(3);
  EXPECT_EQ(painted, 3);
  window->RemoveUiPainter(token);
  app.frames(1);
  EXPECT_EQ(painted, 3);
}

TEST_F(WindowSystemTest, CaptureTakesTheFirstFrameAtItsTime) {
  auto file = app.dataFolder() / "shot.png";
  window->CaptureAt(file, 0.1);
  // At 60 frames a second, five frames fall short of 0.1 s, and the sixth reaches 6/60 = 0.1 s and
  // takes the picture.
  app.frames(5);  // 0.083 s
  EXPECT_FALSE(window->captureDone());
  app.frames(1);
  EXPECT_TRUE(window->captureDone());
  EXPECT_TRUE(window->captureOk()) << window->captureError();
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace gs
