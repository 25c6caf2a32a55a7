#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "toolkit/UbbParser.h"

namespace Toolkit {

// Lines of styled runs measured with an approximate font: each code point is
// 0.55 of its size wide and a line is 1.2 times its largest size high. The
// window draws with a real font, so these figures only place and align runs
// and size auto-sized fields.
class TextLayout {
  public:
    static constexpr float kGlyphWidth = 0.55f;
    static constexpr float kLineHeight = 1.2f;

    // A part of one run on one line, `x` from the line's start.
    struct Piece {
        std::size_t run = 0;
        std::size_t offset = 0;
        std::size_t length = 0;
        float x = 0;
        float width = 0;
        float size = 0;
    };
    struct Line {
        std::size_t firstPiece = 0;
        std::size_t pieceCount = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    // Splits the runs at line breaks (a single-line field keeps one line and
    // drops the breaks) and, with a `wrapWidth` above 0, wraps lines that would
    // pass it at their last space, or inside a word longer than a whole line.
    // Keeps its containers' capacity.
    void Build(const std::vector<TextRun>& runs, float defaultSize, bool singleLine,
               float wrapWidth = 0);

    const std::vector<Line>& Lines() const { return lines_; }
    const std::vector<Piece>& Pieces() const { return pieces_; }
    float Width() const { return width_; }
    float Height() const { return height_; }

    static float Measure(std::string_view text, float size);

  private:
    void AddPiece(std::size_t run, std::size_t offset, std::size_t length, std::string_view text,
                  float size);
    void AddWrapped(std::size_t run, std::size_t offset, std::string_view text, float size,
                    float wrapWidth, float defaultSize);
    void EndLine(float defaultSize);

    std::vector<Line> lines_;
    std::vector<Piece> pieces_;
    float width_ = 0;
    float height_ = 0;
    float lineMaxSize_ = 0;
};

}  // namespace Toolkit
