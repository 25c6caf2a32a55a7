/*
 * Walks and slices grids of pointers without owning the elements: results hold copies of the
 * pointers, so they stay usable only as long as the pointed-to objects live. ForEach and GetList
 * skip null elements, while GetRow, GetColumn and GetSubMatrix keep them so that positions still
 * match the source. Column checks measure only the first line, so the lines must have equal
 * length.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "puzzle/board/Vector2Int.h"

namespace ProjectApp {

// Helpers over a two-dimensional grid of pointers, indexed [first][second]. A missing grid or
// action does nothing, an index outside the grid gives none.
struct MatrixUtil {
    // The element type as stored, with reference and const removed, so that it can be held in a
    // vector even when the grid is const.
    template <class Matrix>
    using ElementOf = std::remove_cvref_t<decltype(std::declval<Matrix&>()[0][0])>;

    // Visits line by line in index order. The action runs inside the loops over the grid, so it
    // must not add or remove lines or elements.
    template <class Matrix, class Action>
    static void ForEach(Matrix* matrix, Action&& action) {
        if (matrix == nullptr) {
            return;
        }
        for (auto& line : *matrix) {
            for (auto* element : line) {
                if (element != nullptr) {
                    action(element);
                }
            }
        }
    }

    // A missing grid gives an empty list here, not nullopt as in the row and column getters.
    template <class Matrix, class Filter>
    static auto GetList(Matrix* matrix, Filter&& filter) {
        std::vector<ElementOf<Matrix>> found;
        ForEach(matrix, [&](ElementOf<Matrix> element) {
            if (filter(element)) {
                found.push_back(element);
            }
        });
        return found;
    }

    // The elements [r][0 ... n - 1].
    template <class Matrix>
    static auto GetRow(const Matrix* matrix, std::ptrdiff_t r)
        -> std::optional<std::vector<ElementOf<Matrix>>> {
        if (matrix == nullptr || r < 0 || static_cast<std::size_t>(r) >= matrix->size()) {
            return std::nullopt;
        }
        const auto& line = (*matrix)[static_cast<std::size_t>(r)];
        return std::vector<ElementOf<Matrix>>(line.begin(), line.end());
    }

    // The elements [0 ... m - 1][c].
    template <class Matrix>
    static auto GetColumn(const Matrix* matrix, std::ptrdiff_t c)
        -> std::optional<std::vector<ElementOf<Matrix>>> {
        if (matrix == nullptr || matrix->size() == 0 || c < 0 ||
            static_cast<std::size_t>(c) >= (*matrix)[0].size()) {
            return std::nullopt;
        }
        std::vector<ElementOf<Matrix>> column;
        for (const auto& line : *matrix) {
            column.push_back(line[static_cast<std::size_t>(c)]);
        }
        return column;
    }

    // A new size.x by size.y grid holding, at [i - min.x][j - min.y], each element [i][j] of the
    // source with min <= (i, j) < min + size that lies inside it; null elsewhere.
    template <class Matrix>
    static auto GetSubMatrix(const Matrix* matrix, Vector2Int min, Vector2Int size)
        -> std::optional<std::vector<std::vector<ElementOf<Matrix>>>> {
        if (matrix == nullptr || size.x < 0 || size.y < 0) {
            return std::nullopt;
        }
        // The result starts out full of nulls, so cells outside the source need no further
        // handling. A size of 0 is allowed and gives an empty grid; only a negative one is
        // refused.
        std::vector<std::vector<ElementOf<Matrix>>> sub(
            static_cast<std::size_t>(size.x),
            std::vector<ElementOf<Matrix>>(static_cast<std::size_t>(size.y), nullptr));
        for (int32_t i = 0; i < size.x; ++i) {
            for (int32_t j = 0; j < size.y; ++j) {
                const Vector2Int from{min.x + i, min.y + j};
                // With min (-1, 0) and size (2, 2), the cells from i = 0 lie outside and stay
                // null, while i = 1, j = 0 copies the source's [0][0].
                if (CheckCoord(matrix, from)) {
                    sub[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                        (*matrix)[static_cast<std::size_t>(from.x)]
                                 [static_cast<std::size_t>(from.y)];
                }
            }
        }
        return sub;
    }

    template <class Matrix>
    static bool CheckCoord(const Matrix* matrix, Vector2Int cell) {
        return matrix != nullptr && cell.x >= 0 &&
               static_cast<std::size_t>(cell.x) < matrix->size() && cell.y >= 0 &&
               static_cast<std::size_t>(cell.y) < (*matrix)[0].size();
    }
};

}  // namespace ProjectApp
