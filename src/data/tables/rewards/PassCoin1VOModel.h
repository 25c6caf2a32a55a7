#pragma once

#include "data/tables/VOVariants.h"
#include "data/tables/rewards/BasePassCoinVO.h"

namespace ProjectApp::Data {

struct PassCoin1VO : BasePassCoinVO {
    using BasePassCoinVO::BasePassCoinVO;
};
struct PassCoin1VOField : BasePassCoinVOField {};

// Both tables hold the same levels: a level beyond them draws an id up to
// their size and reads it from the table in force, which must have it. Each
// table, when it loads, is checked against the other once that one has rows.
class PassCoin1VOModel : public VOVariantModel<PassCoin1VOModel, PassCoin1VO, BasePassCoinVO> {
  public:
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "PassCoin1", "_Excel/ppk老配置/T_通关金币表_A.xlsx", QuorelCore::Data::VOIdentifyType::All,
        PassCoinHead};

    void Validate() const override;
};

}  // namespace ProjectApp::Data
