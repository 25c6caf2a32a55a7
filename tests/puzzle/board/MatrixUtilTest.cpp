/*
 * Checks the MatrixUtil helpers on small arrays of pointers, including null matrices, null
 * elements and indices out of range, and then checks that shuffling the shared direction array
 * only reorders it. The matrices point into a local value array, so results can be compared by
 * address as well as by value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/app/Random.h"
#include "puzzle/board/DirectConst.h"
#include "puzzle/board/MatrixUtil.h"

namespace {

using ProjectApp::DirectConst;
using ProjectApp::MatrixUtil;
using ProjectApp::Vector2Int;

TEST(MatrixUtilTest, WalksNonNullElementsFirstIndexOuterAndRefusesWhatIsMissing) {
    std::array<int, 6> values{0, 1, 2, 3, 4, 5};
    std::array<std::array<int*, 3>, 2> matrix{
        {{&values[0], nullptr, &values[2]}, {&values[3], &values[4], nullptr}}};
    std::vector<int> seen;
    MatrixUtil::ForEach(&matrix, [&](int* v) { seen.push_back(*v); });
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 3, 4}));
    // A null matrix counts as empty: the callback must not run at all.
    MatrixUtil::ForEach(static_cast<decltype(matrix)*>(nullptr), [&](int*) { FAIL(); });
    // The predicate dereferences its argument, so nulls have to be skipped before it is called.
    // The values 0, 2 and 4 pass.
    EXPECT_EQ(MatrixUtil::GetList(&matrix, [](int* v) { return *v % 2 == 0; }).size(), 3u);

    EXPECT_EQ(MatrixUtil::GetRow(&matrix, 1)->size(), 3u);
    EXPECT_FALSE(MatrixUtil::GetRow(&matrix, 2).has_value());
    EXPECT_FALSE(MatrixUtil::GetRow(&matrix, -1).has_value());
    // Unlike ForEach, a column keeps its null elements, so positions still match the first index.
    const auto column = MatrixUtil::GetColumn(&matrix, 2);
    ASSERT_TRUE(column.has_value());
    EXPECT_EQ(*column, (std::vector<int*>{&values[2], nullptr}));
    EXPECT_FALSE(MatrixUtil::GetColumn(&matrix, 3).has_value());

    const std::pair<Vector2Int, bool> cells[] = {
        {{0, 0}, true}, {{1, 2}, true}, {{2, 0}, false}, {{0, 3}, false}, {{-1, 0}, false}};
    for (const auto& [cell, inside] : cells) {
        EXPECT_EQ(MatrixUtil::CheckCoord(&matrix, cell), inside) << cell.x << "," << cell.y;
    }
    EXPECT_FALSE(MatrixUtil::CheckCoord(static_cast<decltype(matrix)*>(nullptr), Vector2Int{}));
}

TEST(MatrixUtilTest, SubMatrixCopiesTheCellsInsideTheSourceAndLeavesTheRestNull) {
    std::array<int, 4> values{10, 11, 20, 21};
    std::array<std::array<int*, 2>, 2> matrix{{{&values[0], &values[1]}, {&values[2], &values[3]}}};
    // Element [i][j] comes from [1 + i][0 + j]. [0][2] would need second index 2 in a row of two,
    // and [1][0] first index 2 of two, so both stay null.
    const auto sub = MatrixUtil::GetSubMatrix(&matrix, Vector2Int{1, 0}, Vector2Int{2, 3});
    ASSERT_TRUE(sub.has_value());
    ASSERT_EQ(sub->size(), 2u);
    ASSERT_EQ((*sub)[0].size(), 3u);
    EXPECT_EQ((*sub)[0][0], &values[2]);
    EXPECT_EQ((*sub)[0][1], &values[3]);
    EXPECT_EQ((*sub)[0][2], nullptr);
    EXPECT_EQ((*sub)[1][0], nullptr);
    EXPECT_FALSE(MatrixUtil::GetSubMatrix(static_cast<decltype(matrix)*>(nullptr), Vector2Int{},
                                          Vector2Int{1, 1})
                     .has_value());
}

TEST(DirectConstTest, ShuffleKeepsTheFourDirectionsAndReachesEveryOrder) {
    // The fixed seed makes the draws repeatable.
    Engine::Random::InitState(99);
    const std::set<std::pair<int, int>> four{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    std::set<std::vector<std::pair<int, int>>> orders;
    for (int i = 0; i < 2000; ++i) {
        DirectConst::Shuffle();
        std::vector<std::pair<int, int>> order;
        for (Vector2Int d : DirectConst::DirectArr) {
            order.push_back({d.x, d.y});
        }
        // A set drops duplicates, so a direction that was lost or doubled would leave fewer than
        // four entries.
        const std::set<std::pair<int, int>> kept(order.begin(), order.end());
        EXPECT_EQ(kept, four);
        orders.insert(order);
    }
    // Four directions have 4! = 24 orders; 2000 shuffles give each about 83 chances.
    EXPECT_EQ(orders.size(), 24u);
}

}  // namespace
