/*
 * Declares the first level-complete coin table, whose columns, draw and row rules come from
 * BasePassNewCoinVO.
 */
#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BasePassNewCoinVO.h"

namespace ProjectApp::Data {

// Adds no columns; the separate type keeps these rows distinct from PassNewCoin2's.
struct PassNewCoin1VO : BasePassNewCoinVO {
    using BasePassNewCoinVO::BasePassNewCoinVO;
};
struct PassNewCoin1VOField : BasePassNewCoinVOField {};

class PassNewCoin1VOModel
    : public VOVariantModel<PassNewCoin1VOModel, PassNewCoin1VO, BasePassNewCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassNewCoin1", "_Excel/游戏配置表/T_新通关金币表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, PassNewCoinHead};
};

}  // namespace ProjectApp::Data
