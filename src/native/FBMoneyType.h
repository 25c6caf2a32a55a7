#pragma once

#include <cstdint>
#include <string_view>

namespace ProjectApp {

// What was spent, for the spent-credits analytics event.
enum class FBMoneyType : int32_t {
    Coin = 0,
    Credit = 1,
};

// The member's name, sent as the event's content type.
constexpr std::string_view FBMoneyTypeName(FBMoneyType type) {
    return type == FBMoneyType::Coin ? "Coin" : "Credit";
}

}  // namespace ProjectApp
