#pragma once

#include <string>

namespace QuorelCore {

// One full server URL of the connect strategy with the weight it is ordered by.
struct ConnectionConfig {
    std::string url;
    int weight = 0;
};

}  // namespace QuorelCore
