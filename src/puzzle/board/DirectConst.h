#pragma once

#include <array>

#include "puzzle/board/Vector2Int.h"

namespace ProjectApp {

// The four neighbour directions, one list shared by the group search and the level generator.
// Each shuffle starts from the order the previous one left, so no user may rely on the order.
struct DirectConst {
    static inline std::array<Vector2Int, 4> DirectArr{Vector2Int{0, 1}, Vector2Int{0, -1},
                                                      Vector2Int{1, 0}, Vector2Int{-1, 0}};

    // Fisher-Yates from the end, in place, through the engine's generator.
    static void Shuffle();
};

}  // namespace ProjectApp
