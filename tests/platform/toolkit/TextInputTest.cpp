/*
 * Exercises an editable input: what it accepts, what it draws and how the focus moves between
 * inputs. Tests type either straight into one input or through the static Focused calls, which go
 * to whichever input has the focus. That focus is shared by all inputs, so those calls return
 * false when nothing holds it. The stored text is UTF-8 while the length limit counts UTF-16
 * units, and the drawn text may differ from the stored one, as with bullets and the prompt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "toolkit/CharRestrict.h"
#include "toolkit/TextInput.h"
#include "toolkit/Utf8Text.h"

namespace {

using BrixelTest::WidgetFixture;
using Engine::DrawCommand;
using Toolkit::TextInput;

// U+1F600, outside the basic plane: 4 UTF-8 bytes, 2 UTF-16 units.
const std::string kFace = "\xF0\x9F\x98\x80";
// U+00E9: 2 UTF-8 bytes, 1 UTF-16 unit.
const std::string kEAcute = "\xC3\xA9";

class TextInputTest : public WidgetFixture {
  protected:
    // Each call puts another input at the same place, so a test that taps two of them must move
    // one first.
    TextInput* Input() {
        auto input = std::make_unique<TextInput>();
        input->SetPosition(0, 0);
        input->SetSize(300, 50);
        return OnStage(std::move(input));
    }
};

TEST_F(TextInputTest, MaxLengthCountsUtf16Units) {
    TextInput* input = Input();
    input->SetMaxLength(5);
    EXPECT_TRUE(input->Insert("ab" + kEAcute));  // 3 units
    EXPECT_TRUE(input->Insert(kFace));           // 5 units
    EXPECT_EQ(input->Text(), "ab" + kEAcute + kFace);
    EXPECT_FALSE(input->Insert("c")) << "full";
    // Removes all 4 bytes of the last character, which frees 2 units and leaves 3.
    EXPECT_TRUE(input->Backspace());
    EXPECT_EQ(input->Text(), "ab" + kEAcute) << "backspace takes the whole character";
    EXPECT_TRUE(input->Insert("d"));  // 4 units: one left
    // 4 + 2 units would exceed 5. The character is refused whole, so the text can't end in half of
    // one.
    EXPECT_FALSE(input->Insert(kFace)) << "a two-unit character does not fit in one unit";
    EXPECT_EQ(Toolkit::Utf8Text::Utf16Length(input->Text()), 4u);
}

TEST_F(TextInputTest, InsertStopsAtTheLimitInsideOnePaste) {
    TextInput* input = Input();
    input->SetMaxLength(3);
    // "a" is 1 unit and the face 2, which fills the limit of 3; "b" and "c" are dropped. The
    // result is still true because part of the paste went in.
    EXPECT_TRUE(input->Insert("a" + kFace + "bc"));
    EXPECT_EQ(input->Text(), "a" + kFace);
}

TEST_F(TextInputTest, RestrictDropsCharactersOutsideTheClass) {
    struct Case {
        const char* pattern;
        std::string typed;
        std::string kept;
    };
    // Patterns list characters and ranges, with or without square brackets. A leading ^ inverts
    // the class, and an escaped hyphen stands for itself: "-1-x" keeps both hyphens and the digit
    // and loses the x.
    const Case cases[] = {
        {"0-9", "a1b2-3", "123"}, {"[0-9.]", "12.5e", "12.5"}, {"a-zA-Z_", "Ab_9 z", "Ab_z"},
        {"^<>", "a<b>c", "abc"},  {"\\-0-9", "-1-x", "-1-"},   {"", "any " + kFace, "any " + kFace},
    };
    for (const Case& c : cases) {
        TextInput* input = Input();
        input->SetRestrict(c.pattern);
        input->Insert(c.typed);
        EXPECT_EQ(input->Text(), c.kept) << c.pattern;
    }
}

TEST_F(TextInputTest, ControlCharactersAreNotTyped) {
    TextInput* input = Input();
    // Newline, tab and DEL (0x7F) are skipped one by one; the letters after them are still typed.
    input->Insert("a\nb\tc\x7F");
    EXPECT_EQ(input->Text(), "abc");
}

TEST_F(TextInputTest, PasswordDrawsOneBulletPerCharacter) {
    TextInput* input = Input();
    input->SetPassword(true);
    input->Insert("ab" + kFace);
    const auto texts = DrawnOf(DrawCommand::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    const std::string bullet(TextInput::kBullet);
    // Three bullets for 6 bytes of text: the count follows characters, not bytes or UTF-16 units.
    EXPECT_EQ(texts[0].text, bullet + bullet + bullet);
    EXPECT_EQ(input->Text(), "ab" + kFace);
    EXPECT_EQ(input->ParsedText(), "ab" + kFace);
}

TEST_F(TextInputTest, PromptShowsOnlyWhileEmptyAndUnfocused) {
    TextInput* input = Input();
    input->SetPromptText("E-mail");
    auto texts = DrawnOf(DrawCommand::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "E-mail");
    EXPECT_EQ(texts[0].color, TextInput::kPromptColor);
    // The prompt is drawn in place of text but is not part of the value.
    EXPECT_EQ(input->ParsedText(), "");
    input->RequestFocus();
    EXPECT_TRUE(DrawnOf(DrawCommand::Kind::Text).empty());
    input->Insert("x");
    texts = DrawnOf(DrawCommand::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "x");
}

TEST_F(TextInputTest, TapFocusesAndTheWindowEntriesTypeIntoTheFocusedInput) {
    TextInput* first = Input();
    TextInput* second = Input();
    // The first input covers y 0 to 50 and this one 100 to 150, so the taps at y 10 and y 110 each
    // hit one input.
    second->SetY(100);
    EXPECT_FALSE(TextInput::FocusedInsert("lost")) << "nothing focused";
    Tap({10, 10});
    EXPECT_EQ(TextInput::Focused(), first);
    std::vector<std::string> changes;
    int submits = 0;
    first->onChanged.Add([&](TextInput& in) { changes.push_back(in.Text()); });
    first->onSubmit.Add([&](TextInput&) { ++submits; });
    EXPECT_TRUE(TextInput::FocusedInsert("hi"));
    EXPECT_TRUE(TextInput::FocusedBackspace());
    EXPECT_TRUE(TextInput::FocusedSubmit());
    // An insert and a backspace each report the text after the edit; the submit adds no change
    // entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"hi", "h"}));
    EXPECT_EQ(submits, 1);

    Tap({10, 110});
    EXPECT_EQ(TextInput::Focused(), second);
    Tap({600, 1000});
    EXPECT_EQ(TextInput::Focused(), nullptr) << "a press elsewhere takes the focus away";
}

TEST_F(TextInputTest, FocusedInputDrawsACaretAfterTheText) {
    TextInput* input = Input();
    input->SetFontSize(20);
    input->Insert("abcd");
    EXPECT_TRUE(DrawnOf(DrawCommand::Kind::FillRect).empty()) << "no caret without focus";
    input->RequestFocus();
    auto carets = DrawnOf(DrawCommand::Kind::FillRect);
    ASSERT_EQ(carets.size(), 1u);
    // Four glyphs of 0.55 x 20.
    EXPECT_FLOAT_EQ(carets[0].rect.x, 44);
    // The caret is one line high, 1.2 x 20 = 24, not the input's 50.
    EXPECT_FLOAT_EQ(carets[0].rect.height, 24);
    input->Backspace();
    carets = DrawnOf(DrawCommand::Kind::FillRect);
    ASSERT_EQ(carets.size(), 1u);
    // After the backspace three glyphs remain: 3 x 11 = 33.
    EXPECT_FLOAT_EQ(carets[0].rect.x, 33);
}

TEST_F(TextInputTest, DisposedInputLosesTheFocus) {
    TextInput* input = Input();
    input->RequestFocus();
    // The shared focus must be cleared here, or later window typing would reach a disposed input.
    input->Dispose();
    EXPECT_EQ(TextInput::Focused(), nullptr);
    EXPECT_FALSE(TextInput::FocusedInsert("x"));
}

TEST_F(TextInputTest, ReadOnlyInputTakesNoTyping) {
    TextInput* input = Input();
    // This flag blocks both ways in: a tap gives no focus, and a direct Insert returns false.
    input->editable = false;
    Tap({10, 10});
    EXPECT_EQ(TextInput::Focused(), nullptr);
    EXPECT_FALSE(input->Insert("x"));
    EXPECT_EQ(input->Text(), "");
}

TEST_F(TextInputTest, InvalidUtf8IsTypedAsReplacementCharacters) {
    TextInput* input = Input();
    // The byte FF can't occur in UTF-8, so it turns into U+FFFD, which is the three bytes EF BF
    // BD.
    input->Insert(std::string("a\xFF", 2));
    EXPECT_EQ(input->Text(), "a\xEF\xBF\xBD");
}

}  // namespace
