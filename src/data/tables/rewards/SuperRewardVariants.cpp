#include "data/tables/rewards/SuperRewardVariants.h"

namespace ProjectApp::Data {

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

}  // namespace ProjectApp::Data
