#include "data/tables/rewards/SuperRewardTables.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void BaseSuperRewardVO::Validate(const std::vector<const BaseSuperRewardVO*>& rows) {
    VOCheck::AtLeastRows(rows, 1);
    VOCheck::IdsRunFromOne(rows);
}

const BaseSuperRewardVO* SuperRewardVariants::GetVO(bool configFlag, int32_t id) {
    if (configFlag) {
        return SuperReward1VOModel::Instance()->GetVO(id);
    }
    return SuperReward2VOModel::Instance()->GetVO(id);
}

SuperRewardStep SuperRewardVariants::Next(bool configFlag, int32_t curSuperRewardId) {
    int32_t id = curSuperRewardId;
    const BaseSuperRewardVO* row = GetVO(configFlag, id);
    if (row == nullptr) {
        id = 1;
        row = GetVO(configFlag, id);
    }
    return SuperRewardStep{row, id + 1};
}

QuorelCore::Data::IVOModel* SuperReward1VOModelInstance() {
    return SuperReward1VOModel::Instance();
}

QuorelCore::Data::IVOModel* SuperReward2VOModelInstance() {
    return SuperReward2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::SuperReward1VOModel, ProjectApp::Data::SuperReward1VO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::SuperReward2VOModel, ProjectApp::Data::SuperReward2VO)
