#include "data/tables/VORows.h"

#include <limits>

#include "engine/app/Random.h"

namespace ProjectApp::Data {

int32_t VORows::DrawBelowHigh(const std::vector<int32_t>& range) {
    return range.size() < 2 ? 0 : Engine::Random::Range(range[0], range[1]);
}

int32_t VORows::DrawInclusive(int32_t low, int32_t high) {
    if (high <= low) {
        return low;
    }
    // One past the top of the int range does not exist; the top value itself is then left out.
    return Engine::Random::Range(low,
                                 high == std::numeric_limits<int32_t>::max() ? high : high + 1);
}

}  // namespace ProjectApp::Data
