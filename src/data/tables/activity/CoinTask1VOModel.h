/*
 * Describes the CoinTask1 table: its row adds nothing to BaseCoinTaskVO, so the model can work
 * through that base like any other variant.
 */
#pragma once

#include <string_view>

#include "data/tables/VOVariants.h"
#include "data/tables/activity/BaseCoinTaskVO.h"

namespace ProjectApp::Data {

struct CoinTask1VO : BaseCoinTaskVO {
    using BaseCoinTaskVO::BaseCoinTaskVO;
};
struct CoinTask1VOField : BaseCoinTaskVOField {};

class CoinTask1VOModel : public VOVariantModel<CoinTask1VOModel, CoinTask1VO, BaseCoinTaskVO> {
  public:
    // Built from the shared column list, so the headings follow its order.
    static constexpr std::string_view Head[] = {"id", BRIXEL_COIN_TASK_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "CoinTask1", "_Excel/ppk老配置/J_金币任务表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};
};

}  // namespace ProjectApp::Data
