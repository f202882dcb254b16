/*
 * Feeds SDL events to the adapter and checks what the engine's input reports afterwards. Keyboard,
 * mouse, touch and text events are built by hand and passed through Feed, while controllers are
 * virtual SDL devices whose events come from SDL's own queue through Pump. Both routes end in the
 * same Handle call, which writes into the fixture's input, and the tests run a frame before
 * reading the result. The last tests look at SDL's mapping table instead, filled from a file or
 * from the environment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <cstdlib>

#include "adapters/sdl/SdlInput.h"
#include "engine/input/Input.h"
#include "support/IoFixture.h"
#include "support/TempDir.h"

namespace gs {
namespace {

class SdlInputTest : public test::IoTest {
 protected:
  // The pixel scale is 2 and the drawable is 1280 by 720; the expected positions below follow from
  // these numbers.
  void Feed(const SDL_Event& e) { sdl.Handle(e, io.input, 2.0f, 1280, 720); }
  // This helper shares its name with the Key type. Key::W still works in the tests because name
  // lookup before :: ignores functions.
  void Key(SDL_Scancode sc, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat;
    Feed(e);
  }
  // Everything SDL has queued (controller plugs, axis motion).
  void Pump() {
    // Pumping also updates the joysticks, which is when values set on a virtual device turn into
    // queued events. The loop then drains the queue completely.
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Feed(e);
  }
  SdlInput sdl;
};

TEST_F(SdlInputTest, KeysByScancodeDriveKeysAndAxes) {
  EXPECT_EQ(SdlInput::KeyFromScancode(SDL_SCANCODE_W), Key::W);
  // SDL places the 0 key after 9, not before 1, so both ends of the digit row are checked.
  EXPECT_EQ(SdlInput::KeyFromScancode(SDL_SCANCODE_0), Key::Alpha0);
  EXPECT_EQ(SdlInput::KeyFromScancode(SDL_SCANCODE_9), Key::Alpha9);
  EXPECT_EQ(SdlInput::KeyFromScancode(SDL_SCANCODE_F12), Key::F12);
  EXPECT_EQ(SdlInput::KeyFromScancode(SDL_SCANCODE_KP_ENTER), Key::Return);
  EXPECT_EQ(SdlInput::KeyFromScancode(SDL_SCANCODE_AC_BACK), Key::AppBack) << "the phone's back key";
  // A key without an engine counterpart gives None.
  EXPECT_EQ(SdlInput::KeyFromScancode(SDL_SCANCODE_CAPSLOCK), Key::None);
  Key(SDL_SCANCODE_W, true);
  // W and the left arrow act on different axes, so both can be held and checked in one frame.
  Key(SDL_SCANCODE_LEFT, true);
  frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::W));
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  // The key is still held here, so the repeat must not create a second press edge.
  Key(SDL_SCANCODE_W, true, true);  // auto-repeat
  frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::W)) << "a repeat is not a new press";
  Key(SDL_SCANCODE_W, false);
  frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::W));
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(SdlInputTest, MouseAndTouchArriveInDrawablePixelsFromTheBottomLeft) {
  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.button = SDL_BUTTON_LEFT;
  m.button.x = 100;
  m.button.y = 50;
  // x becomes 100 * 2 = 200 and y becomes 720 - 50 * 2 = 620.
  Feed(m);
  frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(200, 620, 0)) << "two pixels a point, y flipped";

  SDL_Event fake{};
  fake.type = SDL_MOUSEMOTION;
  // SDL marks mouse events it makes from touches with this id. Taken as real, this one would put
  // the pointer at (1200, 120) and the finger would count twice.
  fake.motion.which = SDL_TOUCH_MOUSEID;
  fake.motion.x = 600;
  fake.motion.y = 300;
  Feed(fake);
  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONDOWN;
  right.button.button = SDL_BUTTON_RIGHT;
  right.button.x = 100;
  right.button.y = 50;
  Feed(right);
  frame();
  EXPECT_EQ(io.input.mousePosition(), Vector2(200, 620)) << "mouse events made from touches are dropped";
  // SDL numbers the right button 3 and the middle one 2, so the adapter has to translate and
  // cannot just subtract one.
  EXPECT_TRUE(Input::GetMouseButton(1)) << "right button is button 1";

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  // Finger coordinates are fractions of the window, so they scale by the drawable size and not by
  // the pixel scale: 0.25 * 1280 = 320 and 720 - 0.25 * 720 = 540.
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.25f;
  Feed(f);
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 540));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The same event is reused so that the finger id matches the press; the ended touch is still
  // listed in the frame that reports its end.
  f.type = SDL_FINGERUP;
  Feed(f);
  frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.y = 2;
  // A flipped wheel reports the opposite sign, so 2 has to arrive as -2.
  w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Feed(w);
  frame();
  EXPECT_FLOAT_EQ(io.input.mouseWheel(), -2.0f);

  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  // The text is UTF-8 and the accented letter takes two bytes, so the string must pass through
  // whole and not one byte per character.
  std::strcpy(t.text.text, "hé");
  Feed(t);
  frame();
  EXPECT_EQ(Input::inputString(), "hé");
}

// SDL's virtual joysticks stand in for a pad being plugged in, moved and pulled out.
TEST_F(SdlInputTest, ControllersArePickedUpWhenPluggedAndDroppedWhenPulled) {
  // The call returns a device index, or a negative number on failure. A device of this type is a
  // game controller to SDL without any mapping line being added.
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device < 0) GTEST_SKIP() << "no virtual joysticks in this SDL: " << SDL_GetError();
  Pump();
  frame();
  ASSERT_EQ(sdl.controllerCount(), 1);
  EXPECT_EQ(io.input.controllerCount(), 1);

  // SDL finds a joystick by instance id only once it has been opened, so a non-null result also
  // shows that the adapter opened the pad.
  SDL_Joystick* joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joy, nullptr);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  // SDL's stick y grows downwards, so forward is the negative end and has to be inverted for
  // Vertical. Full right and full forward make about (1, 1), of length 1.4142, which scales down
  // to 0.7071 on each axis.
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed forward
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
  Pump();
  frame();
  // Pushed into the corner: the stick's deflection is held to the unit circle.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7071f, 1e-3f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.7071f, 1e-3f) << "stick up walks forward";
  EXPECT_TRUE(Input::GetPadButton(PadButton::A));

  // The stick and button are still held when the pad goes, and the test sends no release for them,
  // so removal itself has to clear them.
  SDL_JoystickDetachVirtual(device);
  Pump();
  frame();
  EXPECT_EQ(sdl.controllerCount(), 0);
  EXPECT_EQ(io.input.controllerCount(), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "a pulled pad leaves nothing held";
  EXPECT_FALSE(Input::GetPadButton(PadButton::A));
}

// A joystick SDL cannot map is not silently dropped: one line names it, gives its GUID and
// the line to add, once however often it is plugged in.
TEST_F(SdlInputTest, AnUnmappedJoystickIsLoggedOnceWithTheLineToAdd) {
  // With an unknown type, two axes and four buttons, SDL has no mapping and the device stays a
  // plain joystick.
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
  if (device < 0) GTEST_SKIP() << "no virtual joysticks in this SDL: " << SDL_GetError();
  // A GUID is 32 hexadecimal digits, plus the terminator.
  char guid[33] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device), guid, sizeof guid);
  Pump();
  frame();
  EXPECT_EQ(sdl.controllerCount(), 0);
  const auto lines = app.log().lines();
  const auto said = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find("has no controller mapping") != std::string::npos && l.find(guid) != std::string::npos;
  });
  EXPECT_EQ(said, 1) << "the GUID " << guid;
  EXPECT_TRUE(app.log().contains(std::string(guid) + ",Virtual Joystick,a:b0,")) << "the line to add starts the same";
  EXPECT_TRUE(app.log().contains("platform:Linux,"));
  SDL_JoystickDetachVirtual(device);
  // The second device has the same shape and so the same identity, which is what the log-once rule
  // goes by. This time every line with the phrase is counted, whatever its GUID.
  device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
  Pump();
  frame();
  const auto again = app.log().lines();
  EXPECT_EQ(std::count_if(again.begin(), again.end(),
                          [](const std::string& l) { return l.find("has no controller mapping") != std::string::npos; }),
            1)
      << "once per joystick";
  SDL_JoystickDetachVirtual(device);
  Pump();
}

constexpr const char* kTestPad = "03000000aaaa0000bbbb000000000000";

TEST_F(SdlInputTest, MappingsFromTheConfigFoldersFileAreAddedAndAFolderIsRefused) {
  test::TempDir dir;
  // The file holds a comment line and one mapping; the count of 1 in the log shows that the
  // comment is not counted.
  test::WriteFile(dir / "gamecontrollerdb.txt", std::string("# mine\n") + kTestPad +
                                                    ",Test Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,\n");
  SdlInput withFile(dir / "gamecontrollerdb.txt");
  // SDL returns null when it knows no mapping, otherwise a string the caller must release with
  // SDL_free.
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(kTestPad));
  ASSERT_NE(mapping, nullptr);
  EXPECT_NE(std::string(mapping).find("Test Pad"), std::string::npos);
  SDL_free(mapping);
  EXPECT_TRUE(app.log().contains("Controller mappings: 1 from"));

  // The name looks like a text file, so the refusal has to come from checking the file type and
  // not the extension.
  std::filesystem::create_directory(dir / "folder.txt");
  EXPECT_EQ(SdlInput::LoadMappings(dir / "folder.txt"), -1);
  EXPECT_TRUE(app.log().contains("is not a regular file; not read"));
}

// SDL_GAMECONTROLLERCONFIG is SDL's own: read when the controller subsystem starts.
TEST(SdlInputConfig, TheEnvironmentsMappingsAreHonoured) {
  // This is a plain TEST because the fixture's own SdlInput member would start the controller
  // subsystem before the variable is set.
  TestApp app;
  setenv("SDL_GAMECONTROLLERCONFIG", "03000000cccc0000dddd000000000000,Env Pad,a:b0,b:b1,platform:Linux,", 1);
  {
    // The inner scope ends this object before the variable is removed.
    SdlInput sdl;
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString("03000000cccc0000dddd000000000000"));
    EXPECT_NE(mapping, nullptr);
    SDL_free(mapping);
  }
  // The environment belongs to the whole process, so a leftover value would reach later tests.
  unsetenv("SDL_GAMECONTROLLERCONFIG");
}

}  // namespace
}  // namespace gs
