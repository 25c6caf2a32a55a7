#pragma once

#include <cstdint>

namespace ProjectApp {

// A cell of the board or a step between cells: x the column, y the row.
struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {a.x + b.x, a.y + b.y};
    }
};

}  // namespace ProjectApp
