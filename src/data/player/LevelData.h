#pragma once

#include <array>
#include <cstdint>

#include "data/player/BlockType.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Data {

// The saved board of the level in progress: one colour and one block type per
// cell, indexed [x][y]. Colour 0 is an empty cell. The puzzle builds a new
// board for every save, so the document refers to it, never copies it.
struct LevelData {
    static constexpr std::size_t Size = 10;
    template <class Cell>
    using Grid = std::array<std::array<Cell, Size>, Size>;

    Grid<uint8_t> blockColors{};
    Grid<BlockType> blockTypes{};

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(LevelData, blockColors),
        BRIXEL_JSON_FIELD(LevelData, blockTypes),
    };
};

}  // namespace ProjectApp::Data
