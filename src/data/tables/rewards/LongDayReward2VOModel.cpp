/*
 * Hands out the LongDayReward2 model and ties its reader to its row type.
 */
#include "data/tables/rewards/LongDayReward2VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

// Callers see only the interface, not the model class.
QuorelCore::Data::IVOModel* LongDayReward2VOModelInstance() {
    return LongDayReward2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::LongDayReward2VOModel, ProjectApp::Data::LongDayReward2VO)
