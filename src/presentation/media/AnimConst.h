/*
 * Keeps shared animation numbers and state names in one place, each name paired with a hash that
 * the source file defines.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace QuorelCore {

// Frame rates, times and state names of the characters' animation states.
class AnimConst {
  public:
    static constexpr float AnimFrameRate = 30.0f;
    // One thirtieth, the seconds per frame at AnimFrameRate; the two multiply to about 1 and must
    // be changed together.
    static constexpr float SecondRateUnit = 0.033333335f;
    static constexpr float RiseAnimTime = 2.6666667f;

    static constexpr int IdleFrameRate = 6;
    static constexpr int MoveFrameRate = 8;
    static constexpr int AtkFrameRate = 10;
    static constexpr int SkillFrameRate = 10;
    static constexpr int DizzyFrameRate = 6;
    static constexpr int RiseFrameRate = 6;

    // The hashes are made from the exact text, so a state must bear this very name to be found by
    // hash.
    static constexpr std::string_view IdleName = "Idle";
    static constexpr std::string_view MoveName = "Move";
    static constexpr std::string_view AtkName = "Atk";
    static constexpr std::string_view SkillName = "Skill";
    static constexpr std::string_view DizzyName = "Dizzy";
    static constexpr std::string_view RiseName = "Rise";

    // The animator's hashes of the names above.
    static const int32_t IdleHash;
    static const int32_t MoveHash;
    static const int32_t AtkHash;
    static const int32_t SkillHash;
    static const int32_t DizzyHash;
    static const int32_t RiseHash;
};

}  // namespace QuorelCore
