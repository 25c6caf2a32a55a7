#pragma once

#include <numeric>
#include <string>
#include <vector>

namespace QuorelCore {

// The result history of one server URL: the newest results, oldest first, and
// how many older ones have been dropped from the front. A result's absolute
// position is idx + its index in sort.
struct ConnectionData {
    std::string url;
    int idx = 0;
    std::vector<int> sort;

    int GetWeight() const { return std::accumulate(sort.begin(), sort.end(), 0); }
};

}  // namespace QuorelCore
