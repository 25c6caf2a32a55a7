/*
 * Keeps a source text and derives from it, in order, the substituted text, the styled runs, the
 * line layout and the fitted size or shrink factor. Refresh redoes the whole chain after a change
 * of text, variables or markup; Relayout redoes the last two steps after a change of size or line
 * settings. Draw reads the results, so a setter that affects measuring must call one of the two
 * first.
 */
#include "toolkit/TextField.h"

#include <algorithm>

#include "toolkit/Config.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Tint.h"

namespace Toolkit {

float TextField::AlignOffset(TextAlign align, float room) {
    switch (align) {
        case TextAlign::Center:
            // Room is negative when the content overflows: a line of 140 in a field of 100 gives
            // -40, so centring starts it at -20 and it sticks out equally on both sides.
            return room * 0.5f;
        case TextAlign::End:
            return room;
        case TextAlign::Start:
            break;
    }
    return 0;
}

TextField::TextField() {
    // During construction this runs TextField's own Refresh, even when a derived class overrides
    // it.
    Refresh();
}

void TextField::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    Refresh();
}

void TextField::SetFont(std::string font) {
    // No new layout is needed, because Build is not given the font.
    font_ = std::move(font);
}

void TextField::SetFontSize(float size) {
    fontSize_ = std::max(1.0f, size);
    Relayout();
}

void TextField::SetSingleLine(bool singleLine) {
    singleLine_ = singleLine;
    Relayout();
}

void TextField::SetAutoSize(Toolkit::AutoSize autoSize) {
    autoSize_ = autoSize;
    Relayout();
}

void TextField::SetUbbEnabled(bool enabled) {
    if (enabled != ubbEnabled_) {
        ubbEnabled_ = enabled;
        Refresh();
    }
}

void TextField::Refresh() {
    const std::string shown = vars_.empty() ? std::string() : Substituted();
    // A reference to one of the two strings, so shown has to live until the runs are built. The
    // braces stay in text_, which lets a later SetVar substitute again.
    const std::string& source = vars_.empty() ? text_ : shown;
    if (ubbEnabled_) {
        UbbParser::Parse(source, runs_, plain_);
    } else {
        plain_ = source;
        runs_.clear();
        // Empty text leaves no runs, which Draw takes as nothing to draw.
        if (!source.empty()) {
            runs_.push_back(TextRun{source, std::nullopt, std::nullopt});
        }
    }
    Relayout();
}

TextField& TextField::SetVar(std::string_view name, std::string value) {
    auto found = std::find_if(vars_.begin(), vars_.end(),
                              [name](const auto& var) { return var.first == name; });
    if (found == vars_.end()) {
        vars_.emplace_back(std::string(name), std::move(value));
    } else {
        found->second = std::move(value);
    }
    Refresh();
    return *this;
}

const std::string* TextField::Var(std::string_view name) const {
    auto found = std::find_if(vars_.begin(), vars_.end(),
                              [name](const auto& var) { return var.first == name; });
    // The pointer leads into vars_, so a later SetVar may invalidate it.
    return found == vars_.end() ? nullptr : &found->second;
}

// A brace without a closing one, or with a name not set, is shown as written (with its default
// for a set-less "{name=default}").
std::string TextField::Substituted() const {
    // For "Hi {n=you}!" with n not set, "Hi " is copied, the inner part "n=you" splits at the
    // equals sign, "you" is added, and the scan goes on at "!". Inserted values are not scanned
    // again, so braces inside them stay as they are.
    std::string out;
    std::size_t at = 0;
    while (at < text_.size()) {
        const std::size_t open = text_.find('{', at);
        const std::size_t close = open == std::string::npos ? open : text_.find('}', open);
        // Also true when no opening brace is left; the rest of the text is copied in one go.
        if (close == std::string::npos) {
            out.append(text_, at, std::string::npos);
            break;
        }
        out.append(text_, at, open - at);
        const std::string_view inner(text_.data() + open + 1, close - open - 1);
        const std::size_t equals = inner.find('=');
        // Without an equals sign the count is npos, which takes the whole inner part as the name.
        const std::string_view name = inner.substr(0, equals);
        if (const std::string* value = Var(name)) {
            out += *value;
        } else if (equals != std::string_view::npos) {
            out.append(inner.substr(equals + 1));
        } else {
            out.append(text_, open, close - open + 1);
        }
        at = close + 1;
    }
    return out;
}

void TextField::Relayout() {
    // A field of a set width wraps its lines; one that grows or shrinks to its text does not.
    const bool wraps =
        autoSize_ == Toolkit::AutoSize::None || autoSize_ == Toolkit::AutoSize::Height;
    // A width of 0 stands for no wrapping.
    layout_.Build(runs_, fontSize_, singleLine_, wraps ? Width() : 0);
    FitSize();
}

void TextField::OnSizeChanged() {
    // FitSize sets the size itself; without this check that change would start another layout,
    // which would call FitSize again.
    if (!fitting_) {
        Relayout();
    }
}

void TextField::FitSize() {
    fitting_ = true;
    shrink_ = 1;
    const float w = layout_.Width();
    const float h = layout_.Height();
    switch (autoSize_) {
        case Toolkit::AutoSize::Both:
            SetSize(w, h);
            break;
        case Toolkit::AutoSize::Height:
            SetHeight(h);
            break;
        case Toolkit::AutoSize::Shrink:
            // The smaller ratio wins, so both sides fit: text of 200 by 50 in a field of 100 by 40
            // gives 0.5 and 0.8, and is drawn at 0.5. The layout keeps its unshrunk measures.
            if (w > Width() && w > 0) {
                shrink_ = std::min(shrink_, Width() / w);
            }
            if (h > Height() && h > 0) {
                shrink_ = std::min(shrink_, Height() / h);
            }
            break;
        case Toolkit::AutoSize::None:
            break;
    }
    fitting_ = false;
}

std::string_view TextField::FontName() const {
    return font_.empty() ? std::string_view(Config::defaultFont) : std::string_view(font_);
}

void TextField::Draw(DrawContext& context) {
    if (runs_.empty()) {
        return;
    }
    const auto& lines = layout_.Lines();
    const auto& pieces = layout_.Pieces();
    // One run on one line: the window aligns it itself, with its real font.
    if (lines.size() == 1 && lines[0].pieceCount == 1) {
        const TextLayout::Piece& p = pieces[lines[0].firstPiece];
        Engine::DrawCommand& c =
            context.Add(Engine::DrawCommand::Kind::Text,
                        Shade(runs_[p.run].color.value_or(color_), context.grayed));
        c.text = std::string_view(runs_[p.run].text).substr(p.offset, p.length);
        c.font = FontName();
        // The layout's size is in local units, so both the shrink factor and the target scale are
        // applied: 24 at shrink 0.5 and scale 2 is drawn at 24.
        c.fontSize = p.size * shrink_ * context.scaleY;
        c.align = align_;
        c.valign = valign_;
        return;
    }
    const float f = shrink_;
    // Alignment uses the shrunk height: a layout 120 high at 0.5 in a field of 100 leaves 40, so
    // centred text starts at 20.
    const float top = AlignOffset(valign_, Height() - layout_.Height() * f);
    for (const TextLayout::Line& line : lines) {
        // Each line is aligned by its own width, so lines of different lengths centre separately.
        const float left = AlignOffset(align_, Width() - line.width * f);
        for (std::size_t i = 0; i < line.pieceCount; ++i) {
            const TextLayout::Piece& p = pieces[line.firstPiece + i];
            const std::string_view text =
                std::string_view(runs_[p.run].text).substr(p.offset, p.length);
            DrawPiece(context, runs_[p.run], text, left + p.x * f, top + line.y * f, p.width * f,
                      line.height * f, p.size * f);
        }
    }
}

void TextField::DrawPiece(DrawContext& context, const TextRun& run, std::string_view text, float x,
                          float y, float w, float h, float size) {
    Engine::DrawCommand& c = context.AddLocal(Engine::DrawCommand::Kind::Text, x, y, w, h,
                                              Shade(run.color.value_or(color_), context.grayed));
    c.text = text;
    c.font = FontName();
    // AddLocal is given the box in local units, but the font size has to be scaled here.
    c.fontSize = size * context.scaleY;
    // The x passed in already includes the alignment; aligning inside the box again could shift
    // the piece.
    c.align = TextAlign::Start;
    // Runs of different sizes share the line's bottom.
    c.valign = TextAlign::End;
}

}  // namespace Toolkit
