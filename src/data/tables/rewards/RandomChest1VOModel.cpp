#include "data/tables/rewards/RandomChest1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* RandomChest1VOModelInstance() {
    return RandomChest1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::RandomChest1VOModel, ProjectApp::Data::RandomChest1VO)
