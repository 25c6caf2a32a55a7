#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// The seasonal event's tables: its sign-in, its tasks, its wheel's segments
// and the bands of its wheel's phone-point draw. The phone prize is complete
// at 100 points, counting the wheel's points with the sign-in and task sums.

// clang-format off
#define BRIXEL_CHRISTMAS_SIGN_COLUMNS(X) \
    X(float, reward)                     \
    X(int32_t, video)
// clang-format on

// The phone points of one day of the seasonal sign-in (by row position).
struct ChristmasSignVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ChristmasSignVO, BaseVO, BRIXEL_CHRISTMAS_SIGN_COLUMNS)
};

struct ChristmasSignVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CHRISTMAS_SIGN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class ChristmasSignVOModel
    : public QuorelCore::Data::BaseVOModel<ChristmasSignVOModel, ChristmasSignVO> {
  public:
    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_CHRISTMAS_SIGN_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ChristmasSign", "_Excel/圣诞活动/S_圣诞签到配置表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The sign-in's share of the phone prize.
    float GetTotalReward() const;
};

// clang-format off
#define BRIXEL_CHRISTMAS_TASK_COLUMNS(X) \
    X(int32_t, passLevel)                \
    X(float, reward)
// clang-format on

// A seasonal task: done once the player's level reaches passLevel.
struct ChristmasTaskVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ChristmasTaskVO, BaseVO, BRIXEL_CHRISTMAS_TASK_COLUMNS)
};

struct ChristmasTaskVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CHRISTMAS_TASK_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class ChristmasTaskVOModel
    : public QuorelCore::Data::BaseVOModel<ChristmasTaskVOModel, ChristmasTaskVO> {
  public:
    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_CHRISTMAS_TASK_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ChristmasTask", "_Excel/圣诞活动/S_圣诞活动任务表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The tasks' share of the phone prize.
    float GetTotalReward() const;
};

// clang-format off
#define BRIXEL_CHRISTMAS_SPIN_COLUMNS(X) \
    X(int32_t, type)                     \
    X(std::vector<float>, reward)
// clang-format on

// A segment of the seasonal wheel: phone points (type 1) or cash (type 2),
// standing for the drawn values from reward[0] up to but not including reward[1].
struct ChristmasSpinVO : QuorelCore::Data::BaseVO {
    static constexpr int32_t TypePhone = 1;
    static constexpr int32_t TypeCash = 2;

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ChristmasSpinVO, BaseVO, BRIXEL_CHRISTMAS_SPIN_COLUMNS)

    bool Holds(int32_t segmentType, float value) const {
        return type == segmentType && reward.size() >= 2 && reward[0] <= value && value < reward[1];
    }
};

struct ChristmasSpinVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CHRISTMAS_SPIN_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class ChristmasSpinVOModel
    : public QuorelCore::Data::BaseVOModel<ChristmasSpinVOModel, ChristmasSpinVO> {
  public:
    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_CHRISTMAS_SPIN_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ChristmasSpin", "_Excel/圣诞活动/S_圣诞活动转盘_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The segment a drawn value lands on: the first of its type whose range
    // holds it, else the first phone segment starting at 0.
    const ChristmasSpinVO* GetLandingVO(int32_t segmentType, float value) const;
    const ChristmasSpinVO* GetFallbackVO() const;

    // Segments of the two types with two-ended ranges, and the fallback segment.
    void Validate() const override;
};

// clang-format off
#define BRIXEL_CHRISTMAS_SPIN_DATA_COLUMNS(X) \
    X(float, phone)                           \
    X(std::vector<float>, rewardRange)        \
    X(float, rewardAverage)                   \
    X(float, probability)
// clang-format on

// A band of the seasonal wheel's phone-point draw, for points up to `phone`:
// the range of one win, the pivot between wins and the chance (0 to 1) of a win.
struct ChristmasSpinDataVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ChristmasSpinDataVO, BaseVO, BRIXEL_CHRISTMAS_SPIN_DATA_COLUMNS)
};

struct ChristmasSpinDataVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_CHRISTMAS_SPIN_DATA_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

class ChristmasSpinDataVOModel
    : public QuorelCore::Data::BaseVOModel<ChristmasSpinDataVOModel, ChristmasSpinDataVO> {
  public:
    static constexpr std::string_view Head[] = {"id",
                                                BRIXEL_CHRISTMAS_SPIN_DATA_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ChristmasSpinData", "_Excel/圣诞活动/S_圣诞活动转盘数值表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head};

    // The first band whose phone is at or above the player's points; null above the last.
    const ChristmasSpinDataVO* GetBand(float phonePoints) const;

    // Bands ascend with two-ended ranges and a chance in [0, 1].
    void Validate() const override;
};

}  // namespace ProjectApp::Data
