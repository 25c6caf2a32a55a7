#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "toolkit/Object.h"
#include "toolkit/TextLayout.h"
#include "toolkit/UbbParser.h"

namespace Toolkit {

// How a text field's size follows its text.
enum class AutoSize : std::uint8_t {
    None,    // the size stays; text may overflow
    Both,    // width and height fit the text
    Height,  // the height fits the text
    Shrink,  // the size stays; the text is drawn smaller until it fits
};

using TextAlign = Engine::DrawCommand::Align;

// A text, optionally with rich-text markup (`ubbEnabled`): `Text` keeps the
// markup, `ParsedText` is what shows. Drawn as one Text command per styled
// run and line, placed with the approximate measures of TextLayout.
class TextField : public Object {
  public:
    static constexpr float kDefaultFontSize = 24;

    TextField();

    const std::string& Text() const { return text_; }
    virtual void SetText(std::string text);
    // The text without markup.
    const std::string& ParsedText() const { return plain_; }

    // Template variables: once one is set, "{name=default}" (or "{name}") in the text shows the
    // variable's value, or the default while that one is not set. Before any is set the text
    // shows as written. Setting one shows it at once.
    TextField& SetVar(std::string_view name, std::string value);
    // The value set; null when none.
    const std::string* Var(std::string_view name) const;

    // Empty: the toolkit's default font.
    const std::string& Font() const { return font_; }
    void SetFont(std::string font);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align) { align_ = align; }
    TextAlign VerticalAlign() const { return valign_; }
    void SetVerticalAlign(TextAlign valign) { valign_ = valign; }
    bool SingleLine() const { return singleLine_; }
    void SetSingleLine(bool singleLine);
    Toolkit::AutoSize AutoSize() const { return autoSize_; }
    void SetAutoSize(Toolkit::AutoSize autoSize);
    bool UbbEnabled() const { return ubbEnabled_; }
    void SetUbbEnabled(bool enabled);

    const std::vector<TextRun>& Runs() const { return runs_; }
    // The measured size of the text (before shrinking).
    float TextWidth() const { return layout_.Width(); }
    float TextHeight() const { return layout_.Height(); }
    // The factor a Shrink field draws its text at (1 otherwise).
    float ShrinkFactor() const { return shrink_; }

    void Draw(DrawContext& context) override;
    void SetColorValue(Engine::Color color) override { color_ = color; }
    Engine::Color ColorValue() const override { return color_; }

  protected:
    // Rebuilds the runs and the plain text from the text, then the layout.
    virtual void Refresh();
    // Measures the runs and applies the auto size.
    void Relayout();
    const TextLayout& Layout() const { return layout_; }
    // Where content of `size` starts along an axis of `room` for an alignment.
    static float AlignOffset(TextAlign align, float room);
    void OnSizeChanged() override;

    std::string text_;
    std::string plain_;
    std::vector<TextRun> runs_;

  private:
    // The text with its template variables put in.
    std::string Substituted() const;

    std::string_view FontName() const;
    void FitSize();
    void DrawPiece(DrawContext& context, const TextRun& run, std::string_view text, float x,
                   float y, float w, float h, float size);

    TextLayout layout_;
    std::string font_;
    float fontSize_ = kDefaultFontSize;
    Engine::Color color_ = Engine::Color::Black();
    TextAlign align_ = TextAlign::Start;
    TextAlign valign_ = TextAlign::Start;
    Toolkit::AutoSize autoSize_ = Toolkit::AutoSize::None;
    bool singleLine_ = false;
    bool ubbEnabled_ = false;
    bool fitting_ = false;
    float shrink_ = 1;
    std::vector<std::pair<std::string, std::string>> vars_;
};

}  // namespace Toolkit
