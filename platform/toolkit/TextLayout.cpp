/*
 * Breaks styled runs into lines and pieces with estimated sizes. Build cuts each run at its line
 * breaks and hands the parts to AddPiece, or to AddWrapped when a wrap width applies. The last
 * element of lines_ is the open line that pieces are added to. EndLine fixes its position and
 * height and opens the next one.
 */
#include "toolkit/TextLayout.h"

#include <algorithm>

#include "toolkit/Utf8Text.h"

namespace Toolkit {

// Two code points at size 20 measure 2 * 20 * 0.55 = 22.
float TextLayout::Measure(std::string_view text, float size) {
    return static_cast<float>(Utf8Text::CodePointCount(text)) * size * kGlyphWidth;
}

namespace {

// Bytes of the whole code points at the start of `text` that fit in `room`.
std::size_t FitLength(std::string_view text, float size, float room) {
    // pos moves on only after a code point has fitted, so it stays on a character boundary. At
    // size 20 and room 25, "abc" gives 2: 22 fits, 33 does not.
    std::size_t pos = 0;
    float width = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        Utf8Text::Next(text, next);
        width += size * TextLayout::kGlyphWidth;
        if (width > room) {
            break;
        }
        pos = next;
    }
    return pos;
}

}  // namespace

void TextLayout::Build(const std::vector<TextRun>& runs, float defaultSize, bool singleLine,
                       float wrapWidth) {
    lines_.clear();
    pieces_.clear();
    width_ = height_ = 0;
    // Opened before any run is read, since AddPiece and EndLine use lines_.back(). Without runs
    // the result is one empty line.
    lines_.emplace_back();
    lineMaxSize_ = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string_view text = runs[r].text;
        const float size = runs[r].size.value_or(defaultSize);
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t brk = text.find('\n', start);
            const std::size_t end = brk == std::string_view::npos ? text.size() : brk;
            if (wrapWidth > 0 && !singleLine) {
                AddWrapped(r, start, text.substr(start, end - start), size, wrapWidth, defaultSize);
            } else {
                AddPiece(r, start, end - start, text.substr(start, end - start), size);
            }
            if (brk == std::string_view::npos) {
                break;
            }
            // On a single line the break is skipped and the text after it continues right behind
            // the text before it.
            if (!singleLine) {
                EndLine(defaultSize);
            }
            start = brk + 1;
        }
    }
    EndLine(defaultSize);
    // Drops the empty line that the last EndLine opened.
    lines_.pop_back();
}

void TextLayout::AddPiece(std::size_t run, std::size_t offset, std::size_t length,
                          std::string_view text, float size) {
    // Empty pieces are not stored, so a pieceCount of 0 means that nothing stands on the line;
    // AddWrapped relies on this.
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

void TextLayout::AddWrapped(std::size_t run, std::size_t offset, std::string_view text, float size,
                            float wrapWidth, float defaultSize) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view rest = text.substr(pos);
        // The room is what earlier pieces left on the open line, so a new run continues there.
        const std::size_t fit = FitLength(rest, size, wrapWidth - lines_.back().width);
        if (fit == rest.size()) {
            AddPiece(run, offset + pos, rest.size(), rest, size);
            return;
        }
        const bool lineEmpty = lines_.back().pieceCount == 0;
        // The search includes position fit itself, so a word that exactly fills the room stays
        // whole. With fit 5, "hello world" breaks at the space at index 5.
        const std::size_t space = rest.rfind(' ', fit);
        if (space != std::string_view::npos) {
            // The space that ends the line is not drawn on either line.
            AddPiece(run, offset + pos, space, rest.substr(0, space), size);
            // A space at the start of an empty line is swallowed without producing a blank line.
            if (space > 0 || !lineEmpty) {
                EndLine(defaultSize);
            }
            pos += space + 1;
        } else if (!lineEmpty) {
            // The word may fit on a line of its own.
            EndLine(defaultSize);
        } else {
            // A word longer than a line is cut; at least one code point goes on each line.
            std::size_t cut = fit;
            // When not even one code point fits, one is taken anyway, otherwise pos would never
            // advance.
            if (cut == 0) {
                Utf8Text::Next(rest, cut);
            }
            AddPiece(run, offset + pos, cut, rest.substr(0, cut), size);
            pos += cut;
            // The line stays open after the last part, so the next run can follow on it.
            if (pos < text.size()) {
                EndLine(defaultSize);
            }
        }
    }
}

void TextLayout::EndLine(float defaultSize) {
    Line& line = lines_.back();
    line.y = height_;
    // A line without pieces takes its height from the default size: 20 gives 24.
    line.height = (lineMaxSize_ > 0 ? lineMaxSize_ : defaultSize) * kLineHeight;
    height_ += line.height;
    width_ = std::max(width_, line.width);
    lineMaxSize_ = 0;
    Line next;
    next.firstPiece = pieces_.size();
    // Comes last because growing lines_ may invalidate the line reference used above.
    lines_.push_back(next);
}

}  // namespace Toolkit
