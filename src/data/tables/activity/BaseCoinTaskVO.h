#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_COIN_TASK_COLUMNS(X) \
    X(std::vector<int32_t>, combo)  \
    X(std::string, desc)            \
    X(int32_t, reward)              \
    X(int32_t, total)               \
    X(std::string, content)         \
    X(std::string, imgUrl)          \
    X(bool, isCongratulation)       \
    X(bool, isDouble)               \
    X(bool, hasGpCard)
// clang-format on

// A daily combo task (CoinTask1 and CoinTask2): make clears of combo[0]
// blocks, `total` paying completions of `reward` coins each.
struct BaseCoinTaskVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(BaseCoinTaskVO, BaseVO, BRIXEL_COIN_TASK_COLUMNS)

    // The task's combo number: the first entry of `combo`.
    int32_t GetCombo() const { return combo.empty() ? 0 : combo.front(); }

    // A task needs its combo number, a reward and at least one paying completion.
    bool IsUsable() const { return !combo.empty() && reward > 0 && total > 0; }

    // At least one task. A row missing cells is logged and stays in place, unused, so that the
    // rows after it keep the positions the server checks their rewards by.
    static void Validate(const std::vector<const BaseCoinTaskVO*>& rows);
};

struct BaseCoinTaskVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_COIN_TASK_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

}  // namespace ProjectApp::Data
