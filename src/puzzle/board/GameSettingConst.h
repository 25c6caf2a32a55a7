/*
 * Supplies the puzzle's fixed numbers and tint table, plus MeteorPos, the one value here that can
 * change at run time. Everything is static, so readers share it without an instance, but several
 * constants depend on each other and are kept in step by hand.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"

namespace ProjectApp {

// The puzzle's constants.
struct GameSettingConst {
    static constexpr int32_t EliminateRoutineId = 100;
    static constexpr float BlockUnitSize = 0.715f;
    static constexpr uint8_t BlockColorStart = 1;
    static constexpr uint8_t BlockColorCount = 5;
    // Exclusive end, equal to BlockColorStart plus BlockColorCount: 1 + 5 = 6, so block colours
    // run from 1 to 5. It also equals the size of BlockColors, where entry 0 is white, so adding a
    // colour means changing the count, the end and the table together.
    static constexpr uint8_t BlockColorEnd = 6;
    static constexpr float BlockStartAniOffset = 10;
    static constexpr float BlockStartAniSpeed = 15;
    static constexpr float BlockEliminateGap = 0.07f;
    static constexpr float ScoreFlySpeed = 1.2f;
    static constexpr float GoldFlySpeed = 1.2f;
    static constexpr int32_t LevelSize = 10;
    // LevelSize times LevelSize, written out: 10 times 10 is 100. Change the two together.
    static constexpr int32_t TotalBlockCount = 100;
    static constexpr int32_t MaxWalkStep = 100;
    static constexpr float PassRewardMoveDuration = 0.2f;
    static constexpr float PassRewardFadeDuration = 0.1f;
    static constexpr int32_t PassRewardFadeTimes = 3;
    static constexpr float ScoreAniDuration = 2.0f;
    static constexpr float StageClearAniDuration = 2.3f;
    static constexpr std::array<int32_t, 5> NewDiffConfig{1, 2, 3, 3, 4};
    static constexpr std::array<int32_t, 5> NormalDiffConfig{2, 4, 5, 3, 4};
    static constexpr float BtnDuration = 1.5f;

    // Tints by colour number: 0 white, then the five block colours.
    static inline const std::array<Engine::Color, 6> BlockColors{
        Engine::Color{1, 1, 1, 1},
        Engine::Color{0x2b / 255.0f, 0x9f / 255.0f, 1, 1},
        Engine::Color{0x54 / 255.0f, 0xeb / 255.0f, 0x2e / 255.0f, 1},
        Engine::Color{0xfe / 255.0f, 0xc8 / 255.0f, 0x08 / 255.0f, 1},
        Engine::Color{0xcd / 255.0f, 0x33 / 255.0f, 1, 1},
        Engine::Color{1, 0x29 / 255.0f, 0x61 / 255.0f, 1},
    };

    // Where each meteor starts its flight; the top bar writes it.
    static inline Engine::Vector3 MeteorPos{0, 0, 0};
};

}  // namespace ProjectApp
