#include "data/tables/rewards/SuperReward2VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* SuperReward2VOModelInstance() {
    return SuperReward2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::SuperReward2VOModel, ProjectApp::Data::SuperReward2VO)
