/*
 * Hands out the LongDayReward1 model and ties its reader to its row type.
 */
#include "data/tables/rewards/LongDayReward1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

// Callers see only the interface, not the model class.
QuorelCore::Data::IVOModel* LongDayReward1VOModelInstance() {
    return LongDayReward1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::LongDayReward1VOModel, ProjectApp::Data::LongDayReward1VO)
