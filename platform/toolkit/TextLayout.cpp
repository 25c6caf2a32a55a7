#include "toolkit/TextLayout.h"

#include <algorithm>

#include "toolkit/Utf8Text.h"

namespace Toolkit {

float TextLayout::Measure(std::string_view text, float size) {
    return static_cast<float>(Utf8Text::CodePointCount(text)) * size * kGlyphWidth;
}

void TextLayout::Build(const std::vector<TextRun>& runs, float defaultSize, bool singleLine) {
    lines_.clear();
    pieces_.clear();
    width_ = height_ = 0;
    lines_.emplace_back();
    lineMaxSize_ = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string_view text = runs[r].text;
        const float size = runs[r].size.value_or(defaultSize);
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t brk = text.find('\n', start);
            const std::size_t end = brk == std::string_view::npos ? text.size() : brk;
            AddPiece(r, start, end - start, text.substr(start, end - start), size);
            if (brk == std::string_view::npos) {
                break;
            }
            if (!singleLine) {
                EndLine(defaultSize);
            }
            start = brk + 1;
        }
    }
    EndLine(defaultSize);
    lines_.pop_back();
}

void TextLayout::AddPiece(std::size_t run, std::size_t offset, std::size_t length,
                          std::string_view text, float size) {
    if (length == 0) {
        return;
    }
    Line& line = lines_.back();
    if (line.pieceCount == 0) {
        line.firstPiece = pieces_.size();
    }
    const float width = Measure(text, size);
    pieces_.push_back({run, offset, length, line.width, width, size});
    ++line.pieceCount;
    line.width += width;
    lineMaxSize_ = std::max(lineMaxSize_, size);
}

void TextLayout::EndLine(float defaultSize) {
    Line& line = lines_.back();
    line.y = height_;
    line.height = (lineMaxSize_ > 0 ? lineMaxSize_ : defaultSize) * kLineHeight;
    height_ += line.height;
    width_ = std::max(width_, line.width);
    lineMaxSize_ = 0;
    Line next;
    next.firstPiece = pieces_.size();
    lines_.push_back(next);
}

}  // namespace Toolkit
