#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/module/BaseModel.h"
#include "data/tables/activity/ChristmasSignVOModel.h"
#include "data/tables/activity/ChristmasSpinDataVOModel.h"
#include "data/tables/activity/ChristmasSpinVOModel.h"
#include "data/tables/activity/ChristmasTaskVOModel.h"

namespace ProjectApp {

// The seasonal event's tables, its wheel draw and the amounts its grants pay. The draw's state
// lives in memory only: every run starts from zero and `lastrewardAverage` steers the next
// phone-points draw, so successive wins alternate below and above the last one.
class ChristmasActivityModel : public QuorelCore::BaseModel {
  public:
    static constexpr std::string_view Name = "ChristmasActivityModel";
    // Seven rounds of the eight cells: the marquee's last step lands on the drawn cell.
    static constexpr int32_t MarqueeSteps = 56;
    static constexpr float PrizePoints = 100.0f;

    using SpinRows = std::vector<Data::ChristmasSpinVO>;

    // The cell drawn for the coming spin.
    int32_t curIndex = 0;
    // The marquee step at which the next marquee starts.
    int32_t lastIndex = 0;
    // The marquee's last step: curIndex + MarqueeSteps.
    int32_t maxCount = 0;
    float lastrewardAverage = 0.0f;
    float lastrewardPpk = 0.0f;

    const SpinRows& GetVoList() const;
    const std::vector<Data::ChristmasSpinDataVO>& GetDataVoList() const;
    const std::vector<Data::ChristmasSignVO>& GetSignsVoList() const;
    const std::vector<Data::ChristmasTaskVO>& GetChristmasTaskVVoList() const;

    // A new draw, then the marquee's last step.
    void SetMaxCount();
    void SetRewardIndex();
    // A phone-points amount for the coming spin, or 0 when it pays cash.
    float CanGetPhone();

    static int32_t GetCurIndex(const SpinRows& rows, float value, int32_t type);
    static int32_t GetMinIndex(const SpinRows& rows);
    static bool IsHaveReward(const SpinRows& rows, float amount);
    static int32_t GetPaypleIndex(const SpinRows& rows);

    // Whether the wheel's points with `add` would leave too little for the sign-in and the tasks
    // to be needed for the prize.
    bool CanMaxPhone(float add) const;
    int32_t GetRewardType() const;
    float GetReward(int32_t type) const;
    float GetSignReward() const;
    float GetTaskReward(int32_t index) const;
    float GetSignPhoneCount() const;
    float GetTaskPhoneCount() const;

    // Two decimals, halves to the even neighbour.
    static float Round2(float value);

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

  private:
    void DrawCash(const SpinRows& rows);
};

}  // namespace ProjectApp
