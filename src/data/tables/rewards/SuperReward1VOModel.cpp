#include "data/tables/rewards/SuperReward1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* SuperReward1VOModelInstance() {
    return SuperReward1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::SuperReward1VOModel, ProjectApp::Data::SuperReward1VO)
