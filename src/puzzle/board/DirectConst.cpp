/*
 * Shuffles the four shared directions with three swaps, k being 4, 3 and 2; Range must leave out
 * its upper bound, as index 4 is past the end.
 */
#include "puzzle/board/DirectConst.h"

#include <utility>

#include "engine/app/Random.h"

namespace ProjectApp {

void DirectConst::Shuffle() {
    for (int32_t k = static_cast<int32_t>(DirectArr.size()); k >= 2; --k) {
        const int32_t j = Engine::Random::Range(0, k);
        std::swap(DirectArr[static_cast<std::size_t>(k - 1)],
                  DirectArr[static_cast<std::size_t>(j)]);
    }
}

}  // namespace ProjectApp
