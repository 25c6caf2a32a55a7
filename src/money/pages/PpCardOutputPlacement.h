#pragma once

#include <string_view>

namespace Mm::Scripts::Logic::GamePlay {

// The placement names a cash reward page reports back when it has paid.
struct PpCardOutputPlacement {
    static constexpr std::string_view mainProp = "mainProp";
};

}  // namespace Mm::Scripts::Logic::GamePlay
