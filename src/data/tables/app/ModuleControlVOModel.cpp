/*
 * Decides whether an optional module may be used once more today, from its row's close switch and
 * daily cap. The model finds the row by module name and leaves the decision to it.
 */
#include "data/tables/app/ModuleControlVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

bool ModuleControlVO::CanUse(int32_t usesToday, bool isFirstLoginDay) const {
    if (isClose) {
        return false;
    }
    const int32_t cap = GetDailyCap(isFirstLoginDay);
    // Unlimited needs its own test, because no count of zero or more is below -1. With a cap of 3,
    // counts 0 to 2 pass and 3 is refused; a cap of 0 refuses from the first use.
    return cap == Unlimited || usesToday < cap;
}

bool ModuleControlVOModel::CanUse(std::string_view module, int32_t usesToday,
                                  bool isFirstLoginDay) const {
    const ModuleControlVO* row = GetVO(module);
    // The null test stands first so that a missing row is never dereferenced.
    return row == nullptr || row->CanUse(usesToday, isFirstLoginDay);
}

void ModuleControlVOModel::Validate() const {
    using Field = ModuleControlVOField;
    for (const ModuleControlVO& row : GetVOList()) {
        const auto at = static_cast<std::size_t>(row.index);
        // The key is optional, so its presence is tested before its text is read.
        VOCheck::That(row.key.has_value() && !row.key->empty(), at, Field::stringKey,
                      "needs the module's name");
        VOCheck::That(row.newUseCount >= ModuleControlVO::Unlimited, at, Field::newUseCount,
                      "a cap is -1 (unlimited) or more");
        VOCheck::That(row.useCount >= ModuleControlVO::Unlimited, at, Field::useCount,
                      "a cap is -1 (unlimited) or more");
    }
}

QuorelCore::Data::IVOModel* ModuleControlVOModelInstance() {
    return ModuleControlVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::ModuleControlVOModel, ProjectApp::Data::ModuleControlVO)
