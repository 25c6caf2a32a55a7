#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BasePassCoinVO.h"

namespace ProjectApp::Data {

struct PassCoin2VO : BasePassCoinVO {
    using BasePassCoinVO::BasePassCoinVO;
};
struct PassCoin2VOField : BasePassCoinVOField {};

// Both tables hold the same levels: a level beyond them draws an id up to
// their size and reads it from the table in force, which must have it. Each
// table, when it loads, is checked against the other once that one has rows.
class PassCoin2VOModel : public VOVariantModel<PassCoin2VOModel, PassCoin2VO, BasePassCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassCoin2", "_Excel/ppk老配置/T_通关金币表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        PassCoinHead};

    void Validate() const override;
};

}  // namespace ProjectApp::Data
