#include <gtest/gtest.h>

#include "toolkit/ListGeometry.h"

namespace {

using Toolkit::ListGeometry;
using Toolkit::ListLayoutType;

ListGeometry Geometry(ListLayoutType layout) {
    ListGeometry g;
    g.layout = layout;
    g.cellWidth = 100;
    g.cellHeight = 50;
    g.lineGap = 10;
    g.columnGap = 20;
    g.viewWidth = 350;
    g.viewHeight = 200;
    return g;
}

TEST(ListGeometry, CellsOfEachLayoutSitAtTheirPlaces) {
    struct Case {
        ListLayoutType layout;
        int index;
        float x;
        float y;
    };
    // A horizontal flow fits 3 cells of 100 + 20 gap in 350; a vertical flow fits 3 of
    // 50 + 10 gap in 200.
    const Case cases[] = {
        {ListLayoutType::SingleColumn, 3, 0, 180},   {ListLayoutType::SingleRow, 3, 360, 0},
        {ListLayoutType::FlowHorizontal, 2, 240, 0}, {ListLayoutType::FlowHorizontal, 4, 120, 60},
        {ListLayoutType::FlowVertical, 2, 0, 120},   {ListLayoutType::FlowVertical, 4, 120, 60},
    };
    for (const Case& c : cases) {
        const ListGeometry::Point p = Geometry(c.layout).CellPosition(c.index);
        EXPECT_FLOAT_EQ(p.x, c.x) << static_cast<int>(c.layout) << " #" << c.index;
        EXPECT_FLOAT_EQ(p.y, c.y) << static_cast<int>(c.layout) << " #" << c.index;
    }
}

TEST(ListGeometry, ContentSizeLeavesNoTrailingGap) {
    const ListGeometry column = Geometry(ListLayoutType::SingleColumn);
    EXPECT_FLOAT_EQ(column.ContentSize(4).y, 4 * 50 + 3 * 10);
    EXPECT_FLOAT_EQ(column.ContentSize(4).x, 100);
    const ListGeometry flow = Geometry(ListLayoutType::FlowHorizontal);
    EXPECT_FLOAT_EQ(flow.ContentSize(7).x, 3 * 100 + 2 * 20);
    EXPECT_FLOAT_EQ(flow.ContentSize(7).y, 3 * 50 + 2 * 10);
    EXPECT_FLOAT_EQ(column.ContentSize(0).y, 0);
}

TEST(ListGeometry, VisibleCellsFollowTheScroll) {
    struct Case {
        ListLayoutType layout;
        float scroll;
        int count;
        int first;
        int visible;
    };
    const Case cases[] = {
        // Column, step 60, view 200: 0..200 shows cells 0-3 (cell 3 starts at 180).
        {ListLayoutType::SingleColumn, 0, 100, 0, 4},
        // Scrolled by 130: cells 2 (120..170) to 5 (300..350, starts before 330).
        {ListLayoutType::SingleColumn, 130, 100, 2, 4},
        // Scrolled past the end: the last cell still shows.
        {ListLayoutType::SingleColumn, 6000, 100, 99, 1},
        // A flow of 3 per row: rows 1 to 4 (cells 3..14) at scroll 60.
        {ListLayoutType::FlowHorizontal, 60, 100, 3, 12},
        // A row, step 120, view 350: cells 0-2.
        {ListLayoutType::SingleRow, 0, 10, 0, 3},
        {ListLayoutType::SingleColumn, 0, 2, 0, 2},
        {ListLayoutType::SingleColumn, -40, 10, 0, 4},
    };
    for (const Case& c : cases) {
        const ListGeometry::Range r = Geometry(c.layout).Visible(c.scroll, c.count);
        EXPECT_EQ(r.first, c.first) << static_cast<int>(c.layout) << " at " << c.scroll;
        EXPECT_EQ(r.count, c.visible) << static_cast<int>(c.layout) << " at " << c.scroll;
    }
}

}  // namespace
