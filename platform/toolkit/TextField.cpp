#include "toolkit/TextField.h"

#include <algorithm>

#include "toolkit/Config.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Tint.h"

namespace Toolkit {

float TextField::AlignOffset(TextAlign align, float room) {
    switch (align) {
        case TextAlign::Center:
            return room * 0.5f;
        case TextAlign::End:
            return room;
        case TextAlign::Start:
            break;
    }
    return 0;
}

TextField::TextField() {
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
    if (ubbEnabled_) {
        UbbParser::Parse(text_, runs_, plain_);
    } else {
        plain_ = text_;
        runs_.clear();
        if (!text_.empty()) {
            runs_.push_back(TextRun{text_, std::nullopt, std::nullopt});
        }
    }
    Relayout();
}

void TextField::Relayout() {
    layout_.Build(runs_, fontSize_, singleLine_);
    FitSize();
}

void TextField::OnSizeChanged() {
    if (!fitting_) {
        FitSize();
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
        c.fontSize = p.size * shrink_ * context.scaleY;
        c.align = align_;
        c.valign = valign_;
        return;
    }
    const float f = shrink_;
    const float top = AlignOffset(valign_, Height() - layout_.Height() * f);
    for (const TextLayout::Line& line : lines) {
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
    c.fontSize = size * context.scaleY;
    c.align = TextAlign::Start;
    // Runs of different sizes share the line's bottom.
    c.valign = TextAlign::End;
}

}  // namespace Toolkit
