/*
 * Checks the life of a text edit: a click gives the field focus, typed text goes in while it is
 * focused, and Return or a press elsewhere ends the edit and reports the result once. The text is
 * UTF-8, so deleting and limiting work on whole characters, not bytes. While focused, the visible
 * text may also carry a caret that the stored text does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

class InputFieldTest : public test::IoTest {
 protected:
  InputFieldTest() {
    Screen::SetSize(1920, 1080);
    canvas = ui::CreateCanvas("Profile");
    field = ui::AddInputField(canvas, "Name", ui::Place::Centre({}, {800, 120}), "Your name");
    field->onEndEdit.Subscribe([this](const std::string& s) { ended.push_back(s); });
  }
  // A field still focused at the end reports its edit as it goes; `ended` must outlive that.
  ~InputFieldTest() override { app.world().DestroyAll(); }
  GameObject* canvas;
  InputField* field;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ClickFocusesTypingEditsReturnEnds) {
  frame();
  EXPECT_TRUE(field->placeholder->enabled());
  // Text typed without focus is discarded and not saved up: after the click the field holds just
  // what is typed from then on.
  inject.Type("ignored");
  frame();
  EXPECT_EQ(field->text(), "") << "not focused yet";
  ClickAt({960, 540});
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(io.ui.wantsTextInput());
  EXPECT_FALSE(field->placeholder->enabled());
  inject.Type("Rex");
  frame();
  inject.Type("\xC3\xB6");  // ö: two bytes, one character
  frame();
  EXPECT_EQ(field->text(), "Rex\xC3\xB6");
  inject.TapKey(Key::Backspace);
  frame(2);
  EXPECT_EQ(field->text(), "Rex") << "Backspace removes the whole character";
  inject.TapKey(Key::Return);
  frame(2);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(io.ui.wantsTextInput());
  EXPECT_EQ(ended, (std::vector<std::string>{"Rex"}));
  // The caret must be gone from the visible text once focus is lost.
  EXPECT_EQ(field->textComponent->text, "Rex");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
  ClickAt({960, 540});
  ASSERT_TRUE(field->isFocused());
  ClickAt({50, 50});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(InputFieldTest, LimitAndControlCharactersAreEnforced) {
  field->characterLimit = 4;
  field->SetText("ab\ncd\x01\xC3\xA9xyz");
  // The line break and the control byte are removed without using up the limit. Four letters then
  // fill it, so the accented character and the rest are cut.
  EXPECT_EQ(field->text(), "abcd");
  field->SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  EXPECT_EQ(field->text(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9") << "the limit counts characters, not bytes";
  field->SetText("a\xC3");  // a broken sequence is dropped
  EXPECT_EQ(field->text(), "a");
}

TEST_F(InputFieldTest, FocusedFieldShowsABlinkingCaret) {
  ClickAt({960, 540});
  bool sawCaret = false, sawNone = false;
  // The loop records that both states occur at some point instead of checking fixed frames, so the
  // test does not depend on the exact blink phase.
  for (int i = 0; i < 60; ++i) {
    frame();
    const std::string& shown = field->textComponent->text;
    sawCaret |= shown == "|";
    sawNone |= shown.empty();
  }
  EXPECT_TRUE(sawCaret);
  EXPECT_TRUE(sawNone);
}

}  // namespace
}  // namespace gs
