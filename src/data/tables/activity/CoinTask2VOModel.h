/*
 * Describes the CoinTask2 table, whose rows share BaseCoinTaskVO with CoinTask1 but whose heading
 * list is written out by hand. A column added to the shared list must be added here too.
 */
#pragma once

#include <string_view>

#include "data/tables/VOVariants.h"
#include "data/tables/activity/BaseCoinTaskVO.h"

namespace ProjectApp::Data {

struct CoinTask2VO : BaseCoinTaskVO {
    using BaseCoinTaskVO::BaseCoinTaskVO;
};
struct CoinTask2VOField : BaseCoinTaskVOField {};

class CoinTask2VOModel : public VOVariantModel<CoinTask2VOModel, CoinTask2VO, BaseCoinTaskVO> {
  public:
    // The second sheet has no desc column.
    static constexpr std::string_view Head[] = {
        "id",       "combo",    "reward", "total", "content", "imgUrl", "isCongratulation",
        "isDouble", "hasGpCard"};
    // Same workbook path as CoinTask1; the table name differs.
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "CoinTask2", "_Excel/ppk老配置/J_金币任务表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        Head};
};

}  // namespace ProjectApp::Data
