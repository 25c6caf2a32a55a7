#pragma once

#include <cstdint>

namespace Toolkit {

enum class ListLayoutType : std::uint8_t { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };

// Where the cells of a list of equal cells go: a single column or row, or a
// flow that fills a row (column) of the view before starting the next. Flows
// of rows scroll vertically, single rows and flows of columns horizontally.
class ListGeometry {
  public:
    struct Point {
        float x = 0;
        float y = 0;
    };
    struct Range {
        int first = 0;
        int count = 0;
    };

    ListLayoutType layout = ListLayoutType::SingleColumn;
    float cellWidth = 100;
    float cellHeight = 100;
    float lineGap = 0;    // between rows
    float columnGap = 0;  // between columns
    float viewWidth = 0;
    float viewHeight = 0;

    bool ScrollsHorizontally() const;
    // Cells per row of a horizontal flow / per column of a vertical flow (at least 1).
    int CellsPerLine() const;
    Point CellPosition(int index) const;
    // The size of the content of `count` cells.
    Point ContentSize(int count) const;
    // The cells that show, wholly or in part, when the content is scrolled by `scroll`
    // (along the scrolling axis), among `count`.
    Range Visible(float scroll, int count) const;

  private:
    float Step() const;
    float ViewLength() const;
};

}  // namespace Toolkit
