#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/VOColumns.h"
#include "data/tables/VOVariants.h"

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

    // At least one task; each with its combo number and at least one paying completion.
    static void Validate(const std::vector<const BaseCoinTaskVO*>& rows);
};

struct BaseCoinTaskVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_COIN_TASK_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

struct CoinTask1VO : BaseCoinTaskVO {
    using BaseCoinTaskVO::BaseCoinTaskVO;
};
struct CoinTask2VO : BaseCoinTaskVO {
    using BaseCoinTaskVO::BaseCoinTaskVO;
};
struct CoinTask1VOField : BaseCoinTaskVOField {};
struct CoinTask2VOField : BaseCoinTaskVOField {};

class CoinTask1VOModel : public VOVariantModel<CoinTask1VOModel, CoinTask1VO, BaseCoinTaskVO> {
  public:
    static constexpr std::string_view Head[] = {"id", BRIXEL_COIN_TASK_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "CoinTask1", "_Excel/ppk老配置/J_金币任务表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};
};

class CoinTask2VOModel : public VOVariantModel<CoinTask2VOModel, CoinTask2VO, BaseCoinTaskVO> {
  public:
    // The second sheet has no desc column.
    static constexpr std::string_view Head[] = {
        "id",       "combo",    "reward", "total", "content", "imgUrl", "isCongratulation",
        "isDouble", "hasGpCard"};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "CoinTask2", "_Excel/ppk老配置/J_金币任务表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};
};

// Table 1 while the preference configFlag is set, table 2 otherwise.
using CoinTaskVariants = VOVariants<BaseCoinTaskVO, CoinTask1VOModel, CoinTask2VOModel>;

}  // namespace ProjectApp::Data
