#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"

namespace {

using BrixelTest::WidgetFixture;
using Engine::DrawCommand;
using Toolkit::AutoSize;
using Toolkit::TextAlign;
using Toolkit::TextField;

class TextFieldTest : public WidgetFixture {
  protected:
    // The offset (10, 20) is not zero, so a rect that leaves out the field's position shows up in
    // the checks. Ownership goes to OnStage, and the test keeps the plain pointer it returns.
    TextField* Field(std::string text, float w = 400, float h = 100) {
        auto field = std::make_unique<TextField>();
        field->SetPosition(10, 20);
        field->SetSize(w, h);
        field->SetFontSize(20);
        field->SetText(std::move(text));
        return OnStage(std::move(field));
    }
    // Call this again after each change to the field, since the returned vector is a copy of what
    // was drawn for that call.
    std::vector<DrawCommand> Texts() { return DrawnOf(DrawCommand::Kind::Text); }
};

TEST_F(TextFieldTest, PlainTextKeepsMarkupUnlessUbbIsOn) {
    TextField* field = Field("[color=#FF0000]hot[/color]");
    EXPECT_EQ(field->ParsedText(), "[color=#FF0000]hot[/color]");
    field->SetUbbEnabled(true);
    EXPECT_EQ(field->Text(), "[color=#FF0000]hot[/color]");
    EXPECT_EQ(field->ParsedText(), "hot");
    ASSERT_EQ(field->Runs().size(), 1u);
    // Hex channels map to 0..1, so FF becomes 1 and 00 becomes 0.
    EXPECT_EQ(field->Runs()[0].color, (Engine::Color{1, 0, 0, 1}));
}

TEST_F(TextFieldTest, RichTextFieldReadsMarkupByDefault) {
    Toolkit::RichTextField rich;
    rich.SetText("a[size=40]b[/size]");
    EXPECT_EQ(rich.ParsedText(), "ab");
    EXPECT_EQ(rich.Runs().size(), 2u);
}

TEST_F(TextFieldTest, SingleRunDrawsOverTheWholeFieldWithItsAlignment) {
    TextField* field = Field("Hello");
    field->SetColor({0, 1, 0, 1});
    field->SetAlign(TextAlign::Center);
    field->SetVerticalAlign(TextAlign::End);
    field->SetAlpha(0.5f);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Hello");
    EXPECT_FLOAT_EQ(texts[0].rect.x, 10);
    EXPECT_FLOAT_EQ(texts[0].rect.y, 20);
    EXPECT_FLOAT_EQ(texts[0].rect.width, 400);
    EXPECT_FLOAT_EQ(texts[0].fontSize, 20);
    EXPECT_EQ(texts[0].align, TextAlign::Center);
    EXPECT_EQ(texts[0].valign, TextAlign::End);
    EXPECT_FLOAT_EQ(texts[0].color.g, 1);
    // The field's alpha 0.5 is multiplied into the colour's own alpha of 1.
    EXPECT_FLOAT_EQ(texts[0].color.a, 0.5f);
}

TEST_F(TextFieldTest, RunsAreDrawnSideBySideInTheirStyles) {
    TextField* field = Field("ab[color=#0000FF][size=40]cd[/size][/color]e");
    field->SetUbbEnabled(true);
    field->SetColor({0, 0, 0, 1});
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "ab");
    EXPECT_EQ(texts[1].text, "cd");
    EXPECT_EQ(texts[2].text, "e");
    // Glyphs measure 0.55 of their size: "ab" at 20 is 22 wide, "cd" at 40 is 44.
    EXPECT_FLOAT_EQ(texts[0].rect.x, 10);
    EXPECT_FLOAT_EQ(texts[1].rect.x, 10 + 22);
    EXPECT_FLOAT_EQ(texts[2].rect.x, 10 + 22 + 44);
    EXPECT_FLOAT_EQ(texts[1].fontSize, 40);
    EXPECT_FLOAT_EQ(texts[1].color.b, 1);
    // Closing the tag goes back to the field's black, so the third run has no blue left over from
    // the second.
    EXPECT_FLOAT_EQ(texts[2].color.b, 0);
}

TEST_F(TextFieldTest, LinesStackAndCentreByTheirOwnWidth) {
    TextField* field = Field("abcd\nab");
    field->SetAlign(TextAlign::Center);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    // Line height 1.2 x 20; widths 44 and 22 centred in 400.
    EXPECT_FLOAT_EQ(texts[0].rect.x, 10 + (400 - 44) / 2.0f);
    EXPECT_FLOAT_EQ(texts[1].rect.x, 10 + (400 - 22) / 2.0f);
    EXPECT_FLOAT_EQ(texts[1].rect.y - texts[0].rect.y, 24);
    // In single-line mode the newline still splits the text into two pieces, but they share one
    // line, so the height is 24 and not 48.
    field->SetSingleLine(true);
    EXPECT_EQ(Texts().size(), 2u) << "two pieces of one line";
    EXPECT_FLOAT_EQ(field->TextHeight(), 24);
}

TEST_F(TextFieldTest, AutoSizeModes) {
    TextField* field = Field("abcdefghij", 50, 10);  // 10 glyphs: 110 x 24 at size 20
    field->SetAutoSize(AutoSize::Both);
    // The size grows from 50 x 10 to the text's own: 10 glyphs x 11 = 110, and one line of 24.
    EXPECT_FLOAT_EQ(field->Width(), 110);
    EXPECT_FLOAT_EQ(field->Height(), 24);
    field->SetAutoSize(AutoSize::Height);
    field->SetWidth(300);
    // Three lines of 24 give 72. The width stays as set, because this mode adjusts the height
    // alone.
    field->SetText("a\nb\nc");
    EXPECT_FLOAT_EQ(field->Width(), 300);
    EXPECT_FLOAT_EQ(field->Height(), 72);
    // With auto size off, the 72 from the previous text stays although the new text needs one
    // line.
    field->SetAutoSize(AutoSize::None);
    field->SetText("abcdefghij");
    EXPECT_FLOAT_EQ(field->Height(), 72);
}

TEST_F(TextFieldTest, AFieldOfSetWidthWrapsItsTextAndRewrapsWhenItsWidthChanges) {
    TextField* field = Field("aaa bbb ccc", 88, 10);  // 8 glyphs a line
    field->SetAutoSize(AutoSize::Height);
    // 88 holds 8 glyphs: "aaa bbb" takes 7 and fits, and " ccc" would make 11. Two lines of 24 are
    // 48.
    EXPECT_FLOAT_EQ(field->Height(), 48) << "aaa bbb | ccc";
    field->SetWidth(44);
    // 44 holds 4 glyphs, so each word gets its own line: 3 x 24 = 72. The text is not set again;
    // the width change alone triggers the new wrap.
    EXPECT_FLOAT_EQ(field->Height(), 72);
    field->SetAutoSize(AutoSize::Both);
    EXPECT_FLOAT_EQ(field->Height(), 24) << "a field that grows to its text keeps one line";
}

TEST_F(TextFieldTest, ShrinkDrawsTheTextSmallerUntilItFits) {
    TextField* field = Field("abcdefghij", 55, 100);  // 110 wide in 55: half size
    field->SetAutoSize(AutoSize::Shrink);
    // 55 / 110 = 0.5, so the font of 20 is drawn at 10 while the field keeps its width.
    EXPECT_FLOAT_EQ(field->ShrinkFactor(), 0.5f);
    EXPECT_FLOAT_EQ(field->Width(), 55);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_FLOAT_EQ(Texts()[0].fontSize, 10);
    field->SetWidth(500);
    // The factor stops at 1: 500 / 110 would be above 4, but text with room to spare is not
    // enlarged.
    EXPECT_FLOAT_EQ(field->ShrinkFactor(), 1);
}

TEST_F(TextFieldTest, ScaledFieldDrawsItsTextScaled) {
    TextField* field = Field("x");
    field->SetScale(2, 2);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_FLOAT_EQ(Texts()[0].fontSize, 40);
}

TEST_F(TextFieldTest, EmptyTextDrawsNothing) {
    Field("");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(TextFieldTest, TemplateVariablesShowTheirValuesOrTheDefaults) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Earn {reward=0} coins", "Earn 500 coins"},
        {"{reward} and {other=7}", "500 and 7"},
        {"{missing} stays", "{missing} stays"},
        {"open { brace", "open { brace"},
        {"no variables", "no variables"},
    };
    for (const auto& c : cases) {
        TextField* field = Field(c.text);
        // Set for every row, also those that don't name it. A placeholder with neither a value nor
        // a default stays as written, like a brace that is not closed.
        field->SetVar("reward", "500");
        EXPECT_EQ(c.shown, field->ParsedText()) << c.text;
        EXPECT_EQ(c.text, field->Text()) << "the template is kept";
    }
    TextField* field = Field("{a=1}/{b=2}");
    EXPECT_EQ("{a=1}/{b=2}", field->ParsedText()) << "no variable set: the text as written";
    // The second value for a name replaces the first. Setting any variable also turns on the
    // defaults, so "{a=1}" now shows 1.
    field->SetVar("b", "x").SetVar("b", "y");
    EXPECT_EQ("1/y", field->ParsedText());
    ASSERT_NE(nullptr, field->Var("b"));
    EXPECT_EQ("y", *field->Var("b"));
    // A default in the template is not a set variable, so the lookup gives null.
    EXPECT_EQ(nullptr, field->Var("a"));
}

}  // namespace
