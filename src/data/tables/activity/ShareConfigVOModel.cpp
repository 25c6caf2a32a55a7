#include "data/tables/activity/ShareConfigVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

const ShareConfigVO* ShareConfigVOModel::GetByJump(std::string_view jump) const {
    return VORows::First(GetVOList(),
                         [jump](const ShareConfigVO& row) { return row.jump == jump; });
}

void ShareConfigVOModel::Validate() const {
    for (const ShareConfigVO& row : GetVOList()) {
        QuorelCore::Data::VOCheck::That(!row.jump.empty(), static_cast<std::size_t>(row.index),
                                        ShareConfigVOField::jump, "needs the entry's name");
    }
}

QuorelCore::Data::IVOModel* ShareConfigVOModelInstance() {
    return ShareConfigVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::ShareConfigVOModel, ProjectApp::Data::ShareConfigVO)
