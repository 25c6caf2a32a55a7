/*
 * Hands out the LongTermReward model through its interface and ties its reader to its row type.
 */
#include "data/tables/rewards/LongTermRewardVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* LongTermRewardVOModelInstance() {
    return LongTermRewardVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::LongTermRewardVOModel, ProjectApp::Data::LongTermRewardVO)
