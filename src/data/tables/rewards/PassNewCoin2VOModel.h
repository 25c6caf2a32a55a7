/*
 * Declares the second level-complete coin table, whose columns, draw and row rules come from
 * BasePassNewCoinVO.
 */
#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BasePassNewCoinVO.h"

namespace ProjectApp::Data {

// Adds no columns; the separate type keeps these rows distinct from PassNewCoin1's.
struct PassNewCoin2VO : BasePassNewCoinVO {
    using BasePassNewCoinVO::BasePassNewCoinVO;
};
struct PassNewCoin2VOField : BasePassNewCoinVOField {};

class PassNewCoin2VOModel
    : public VOVariantModel<PassNewCoin2VOModel, PassNewCoin2VO, BasePassNewCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassNewCoin2", "_Excel/游戏配置表/T_新通关金币表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, PassNewCoinHead};
};

}  // namespace ProjectApp::Data
