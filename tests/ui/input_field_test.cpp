/*
 * Types into one focused input field through the event system and checks its text, its label, its
 * events and its caret. The fixture builds the field with a label and a placeholder, records both
 * events in vectors, and taps the field, so a test starts with the focus already held. The last
 * test needs no scene and checks the UTF-8 helpers alone.
 */
#include "ui/ui_test_scene.h"

#include "engine/ui/input_field.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/ui_draw_pass.h"
#include "platform/utf8.h"

#include <vector>

namespace zorvak::testing {
namespace {

class InputFieldTest : public UiTest {
protected:
    // The base scene must exist before the widgets are made. The closing tap lands on the middle
    // of the field, which covers x 100..500 and y 100..172, and gives it the focus that textInput
    // needs.
    void SetUp() override
    {
        UiTest::SetUp();
        GameObject& root = canvas();
        Image& background = panel(root, "name", {100, 100, 400, 72});
        field = &background.object().add<InputField>();
        field->textLabel = &box(background.object(), "text", {0, 0, 400, 72}).object().add<Label>();
        field->placeholder = &box(background.object(), "placeholder", {0, 0, 400, 72}).object();
        field->onValueChanged.add([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.add([this](const std::string& text) { ended.push_back(text); });
        tap({300, 136});
    }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

// An emoji takes two UTF-16 units and a Chinese character one. With a limit of 5, "ab" and one
// emoji make 4, so the second emoji is dropped whole; 名 then fills the fifth unit and 字 is
// dropped. The refused "c" adds no entry to changes.
TEST_F(InputFieldTest, TheLimitCountsUtf16UnitsAndNeverSplitsACharacter)
{
    ASSERT_TRUE(field->isFocused());
    field->setCharacterLimit(5);
    eventSystem().textInput("ab");
    eventSystem().textInput("😀😀");
    EXPECT_EQ(field->text(), "ab😀") << "the second emoji would make six units";
    eventSystem().textInput("名字");
    EXPECT_EQ(field->text(), "ab😀名");
    eventSystem().textInput("c");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab😀", "ab😀名"}));

    field->setText("一二三四五六");
    EXPECT_EQ(field->text(), "一二三四五") << "text set by code is cut too";
    // Lowering the limit cuts the text already held, without waiting for the next edit.
    field->setCharacterLimit(3);
    EXPECT_EQ(field->text(), "一二三");
}

TEST_F(InputFieldTest, UnsafeInputNeverReachesTheText)
{
    // The bytes are a stray continuation byte, an overlong encoding and control characters. The
    // literal is split because a hex escape runs on through hex digits: \xAF followed by b, or
    // \x7F by c, would be read as one longer escape.
    eventSystem().textInput("a\x80\xC0\xAF"
                            "b\n\t\x7F"
                            "c");
    EXPECT_EQ(field->text(), "abc");
    // Set to true first, so that the check below proves the field turns it off.
    field->textLabel->rich = true;
    field->setText("<color=#FF0000>红</color>");
    EXPECT_FALSE(field->textLabel->rich) << "a player's text is never read as rich text";
    EXPECT_EQ(field->textLabel->text, "<color=#FF0000>红</color>");
}

// Left puts the caret between a and b, so the label shows the composition there while text() stays
// "ab". The commit arrives as ordinary textInput and takes the place of the composition.
TEST_F(InputFieldTest, TheInputMethodComposesAtTheCaretUntilItCommits)
{
    eventSystem().textInput("ab");
    eventSystem().textKey(TextKey::Left);
    eventSystem().textEditing("ni", 2);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->textLabel->text, "anib");
    EXPECT_FALSE(field->placeholder->activeSelf());
    eventSystem().textKey(TextKey::Backspace);
    EXPECT_EQ(field->textLabel->text, "anib") << "the input method edits its own composition";
    eventSystem().textInput("你");
    EXPECT_EQ(field->text(), "a你b");
    EXPECT_EQ(field->composition(), "");
}

// Backspace after the Left removes all four bytes of the emoji. Home and Delete then take the "a",
// which leaves the caret at the start, where Backspace has nothing to remove.
TEST_F(InputFieldTest, EditingKeysWorkOnWholeCharacters)
{
    eventSystem().textInput("a😀b");
    eventSystem().textKey(TextKey::Left);
    eventSystem().textKey(TextKey::Backspace);
    EXPECT_EQ(field->text(), "ab");
    eventSystem().textKey(TextKey::Home);
    eventSystem().textKey(TextKey::Delete);
    EXPECT_EQ(field->text(), "b");
    eventSystem().textKey(TextKey::Backspace);
    EXPECT_EQ(field->text(), "b");
    field->setText("");
    EXPECT_TRUE(field->placeholder->activeSelf());
}

TEST_F(InputFieldTest, TheFocusEndsOnEnterOrAPressElsewhereAndTypingThenGoesNowhere)
{
    eventSystem().textInput("玩家");
    tap({700, 1300});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"玩家"}));
    eventSystem().textInput("x");
    EXPECT_EQ(field->text(), "玩家");

    // Submitting reports the end of the edit even though nothing was typed since the last one.
    tap({300, 136});
    eventSystem().textKey(TextKey::Submit);
    EXPECT_EQ(ended.size(), 2u);
    tap({300, 136});
    field->object().setActive(false);
    EXPECT_FALSE(eventSystem().focused()) << "a hidden field gives up the focus";
}

TEST_F(InputFieldTest, TheAppIsToldWhenToTakeTypedTextAndWhere)
{
    std::vector<std::optional<Rect>> told;
    // Installed after the fixture's tap, so that first focus is not recorded. Blurring gives the
    // empty entry, and focusing gives the field's rectangle on the canvas.
    eventSystem().setTextInputHook(
        [&](bool active, std::optional<Rect> area) { told.push_back(active ? area : std::nullopt); });
    eventSystem().blur();
    field->focus();
    EXPECT_EQ(told, (std::vector<std::optional<Rect>>{std::nullopt, Rect{100, 100, 400, 72}}));
}

TEST_F(InputFieldTest, TheCaretIsDrawnAfterTheTextBeforeIt)
{
    field->textLabel->alignment = Alignment::Left;
    field->textLabel->style.size = 30;
    eventSystem().textInput("ab名");
    eventSystem().textKey(TextKey::Left);
    RecordingPainter painter;
    drawUi(painter);
    // The caret is the last quad drawn and has no picture name. It stands 30 to the right of the
    // field's left edge, the width of "ab" at size 30.
    const PictureQuad caret = painter.pictures().back();
    EXPECT_TRUE(caret.picture.empty());
    EXPECT_FLOAT_EQ(caret.placement.rect.x, 100 + 30);
}

TEST(Utf8TextTest, LengthsAndCuts)
{
    EXPECT_EQ(utf16Length("名称过长"), 4u);
    EXPECT_EQ(utf16Length("a😀"), 3u);
    EXPECT_EQ(truncateUtf16("a😀b", 2), "a");
    EXPECT_EQ(truncateUtf16("a😀b", 3), "a😀");
    EXPECT_EQ(sanitizeTypedText("\xED\xA0\x80"), "") << "an encoded surrogate is not valid UTF-8";
}

} // namespace
} // namespace zorvak::testing
