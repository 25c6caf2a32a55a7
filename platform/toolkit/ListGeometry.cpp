/*
 * Pure arithmetic on the public fields. Nothing is cached, so a changed gap, cell or view size
 * counts from the next call. CellsPerLine splits an index into a line and a place within it;
 * positions, content size and the visible range share that split and so agree with each other.
 * Lines advance along the scrolling axis.
 */
#include "toolkit/ListGeometry.h"

#include <algorithm>
#include <cmath>

namespace Toolkit {

bool ListGeometry::ScrollsHorizontally() const {
    return layout == ListLayoutType::SingleRow || layout == ListLayoutType::FlowVertical;
}

int ListGeometry::CellsPerLine() const {
    float across = 0;
    float cell = 0;
    float gap = 0;
    if (layout == ListLayoutType::FlowHorizontal) {
        across = viewWidth, cell = cellWidth, gap = columnGap;
    } else if (layout == ListLayoutType::FlowVertical) {
        across = viewHeight, cell = cellHeight, gap = lineGap;
    } else {
        return 1;
    }
    if (cell + gap <= 0) {
        return 1;
    }
    // A line of n cells has only n - 1 gaps, so one gap is added before dividing: 320 across,
    // cells of 100 and a gap of 10 give 330 / 110 = 3. The minimum of 1 keeps callers from
    // dividing by zero.
    return std::max(1, static_cast<int>(std::floor((across + gap) / (cell + gap))));
}

float ListGeometry::Step() const {
    return ScrollsHorizontally() ? cellWidth + columnGap : cellHeight + lineGap;
}

float ListGeometry::ViewLength() const {
    return ScrollsHorizontally() ? viewWidth : viewHeight;
}

ListGeometry::Point ListGeometry::CellPosition(int index) const {
    const int perLine = CellsPerLine();
    const int line = index / perLine;
    const int inLine = index % perLine;
    const float across = static_cast<float>(inLine);
    const float along = static_cast<float>(line);
    if (ScrollsHorizontally()) {
        return {along * (cellWidth + columnGap), across * (cellHeight + lineGap)};
    }
    return {across * (cellWidth + columnGap), along * (cellHeight + lineGap)};
}

ListGeometry::Point ListGeometry::ContentSize(int count) const {
    if (count <= 0) {
        return {};
    }
    const int perLine = CellsPerLine();
    // Rounds up, so a part-filled line counts: 7 cells at 3 per line give 9 / 3 = 3.
    const int lines = (count + perLine - 1) / perLine;
    const int across = std::min(count, perLine);
    auto span = [](int n, float cell, float gap) { return n * cell + (n - 1) * gap; };
    if (ScrollsHorizontally()) {
        return {span(lines, cellWidth, columnGap), span(across, cellHeight, lineGap)};
    }
    return {span(across, cellWidth, columnGap), span(lines, cellHeight, lineGap)};
}

ListGeometry::Range ListGeometry::Visible(float scroll, int count) const {
    const float step = Step();
    if (count <= 0 || step <= 0) {
        // Without a positive step no line follows from the scroll position, so all cells count as
        // visible.
        return {0, std::max(count, 0)};
    }
    const int perLine = CellsPerLine();
    const int lines = (count + perLine - 1) / perLine;
    scroll = std::max(0.0f, scroll);
    const int firstLine = std::min(lines - 1, static_cast<int>(std::floor(scroll / step)));
    // The last line that starts before the view's far edge.
    const float farEdge = scroll + ViewLength();
    int lastLine = static_cast<int>(std::ceil(farEdge / step)) - 1;
    lastLine = std::clamp(lastLine, firstLine, lines - 1);
    const int first = firstLine * perLine;
    const int end = std::min(count, (lastLine + 1) * perLine);
    return {first, end - first};
}

}  // namespace Toolkit
