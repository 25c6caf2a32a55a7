#pragma once

namespace Mm::Scripts {

// A hook for test data at game start; this game sets none.
struct TestDataUtils {
    static void GameStart() {}
};

}  // namespace Mm::Scripts
