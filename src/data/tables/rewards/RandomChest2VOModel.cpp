#include "data/tables/rewards/RandomChest2VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* RandomChest2VOModelInstance() {
    return RandomChest2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::RandomChest2VOModel, ProjectApp::Data::RandomChest2VO)
