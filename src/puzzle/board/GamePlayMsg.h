/*
 * Numbers the board's messages from two bases far enough apart that the ranges don't meet: 130001
 * to 130017 in the first, and 139006, 139010 and 139011 in the second.
 */
#pragma once

#include <cstdint>

namespace ProjectApp {

// The gameplay ids on GameDispatcher. Base and Extra mark the two ranges and are never sent.
struct GamePlayMsg {
    static constexpr uint32_t Base = 130000;
    static constexpr uint32_t PlayEffect = Base + 1;
    static constexpr uint32_t StartUseProp = Base + 2;
    static constexpr uint32_t ChoosePropTarget = Base + 3;
    static constexpr uint32_t ConfirmUseProp = Base + 4;
    static constexpr uint32_t CancelUseProp = Base + 5;
    // Carries the clicked cell as a Vector2Int; GamePlayWorld ignores it without one.
    static constexpr uint32_t BlockClick = Base + 6;
    static constexpr uint32_t NextLevel = Base + 7;
    static constexpr uint32_t RevivalLevel = Base + 8;
    static constexpr uint32_t RestartGame = Base + 9;
    static constexpr uint32_t EliminateStart = Base + 10;
    // Carries an int32_t that GamePlayWorld compares with the super elimination limit; another
    // payload type counts as 0.
    static constexpr uint32_t EliminateEnd = Base + 11;
    static constexpr uint32_t EndLevelStartAni = Base + 12;
    static constexpr uint32_t EliminateGoldBlock = Base + 13;
    static constexpr uint32_t EliminateChestBlock = Base + 14;
    static constexpr uint32_t EnterLevelBeforeAni = Base + 15;
    static constexpr uint32_t EliminatePPKBlock = Base + 16;
    // Asks for a check of the board; CantEliminate below is what that check sends when no group is
    // left.
    static constexpr uint32_t IsGameOver = Base + 17;

    static constexpr uint32_t Extra = 139000;
    static constexpr uint32_t CantEliminate = Extra + 6;
    static constexpr uint32_t EliminateEach = Extra + 10;
    static constexpr uint32_t EliminateFinalEach = Extra + 11;
};

}  // namespace ProjectApp
