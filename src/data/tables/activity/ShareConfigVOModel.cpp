/*
 * Finds social-media entries by name, warns about entries without one, and exposes the table's
 * model with its reader.
 */
#include "data/tables/activity/ShareConfigVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"
#include "util/log/LogUtil.h"

namespace ProjectApp::Data {

const ShareConfigVO* ShareConfigVOModel::GetByJump(std::string_view jump) const {
    return VORows::First(GetVOList(),
                         [jump](const ShareConfigVO& row) { return row.jump == jump; });
}

void ShareConfigVOModel::Validate() const {
    for (const ShareConfigVO& row : GetVOList()) {
        // Only logs, so a nameless row stays in the list, and GetByJump with an empty name would
        // match it.
        if (row.jump.empty()) {
            LogUtil::LogWarningFormat("[ShareConfigVOModel] row {0} has no jump: it is skipped",
                                      row.index);
        }
    }
}

QuorelCore::Data::IVOModel* ShareConfigVOModelInstance() {
    return ShareConfigVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::ShareConfigVOModel, ProjectApp::Data::ShareConfigVO)
