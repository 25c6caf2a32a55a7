#pragma once

#include <cstdint>

namespace ProjectApp::Data {

// Kind of a block on the board; written to JSON as its number.
enum class BlockType : int32_t {
    Normal = 0,
    Gold = 1,
    Chest = 2,
    PPK = 3,
};

}  // namespace ProjectApp::Data
