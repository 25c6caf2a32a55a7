#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_MODULE_CONTROL_COLUMNS(X) \
    X(bool, isClose)                     \
    X(int32_t, newUseCount)              \
    X(int32_t, useCount)
// clang-format on

// The daily use caps of one optional module (the row's key), on the player's
// first login day and on the other days; a cap of -1 is unlimited.
struct ModuleControlVO : QuorelCore::Data::BaseVO {
    static constexpr int32_t Unlimited = -1;

    using BaseVO::BaseVO;
    BRIXEL_VO_COLUMNS(ModuleControlVO, BaseVO, BRIXEL_MODULE_CONTROL_COLUMNS)

    int32_t GetDailyCap(bool isFirstLoginDay) const {
        return isFirstLoginDay ? newUseCount : useCount;
    }
    // Open, and today's uses still below the day's cap (or no cap).
    bool CanUse(int32_t usesToday, bool isFirstLoginDay) const;
};

struct ModuleControlVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_MODULE_CONTROL_COLUMNS(BRIXEL_VO_COLUMN_NAME)
};

// The keys of the exported table; nothing reads them.
struct ModuleControlVOSKey {
    static constexpr const char* reward = "reward";
    static constexpr const char* eggs = "eggs";
    static constexpr const char* redEnvelope = "redEnvelope";
    static constexpr const char* doubleCoin = "doubleCoin";
    static constexpr const char* doubleExp = "doubleExp";
    static constexpr const char* ppCardFish = "ppCardFish";
};

class ModuleControlVOModel
    : public QuorelCore::Data::BaseVOModel<ModuleControlVOModel, ModuleControlVO> {
  public:
    static constexpr std::string_view Head[] = {"id", "key",
                                                BRIXEL_MODULE_CONTROL_COLUMNS(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "ModuleControl", "_Excel/通用配置表/M_模块控制表_A.xlsx",
        QuorelCore::Data::VOIdentifyType::All, Head, QuorelCore::Data::VOIndexes::Key};

    // A module without a row is open and unlimited.
    bool CanUse(std::string_view module, int32_t usesToday, bool isFirstLoginDay) const;

    // Every row names its module (rows are read by key); caps are -1 or more.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
