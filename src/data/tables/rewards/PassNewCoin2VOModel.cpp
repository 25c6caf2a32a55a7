/*
 * Hands out the PassNewCoin2 model and ties its reader to its row type.
 */
#include "data/tables/rewards/PassNewCoin2VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

// Callers need only the interface type.
QuorelCore::Data::IVOModel* PassNewCoin2VOModelInstance() {
    return PassNewCoin2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PassNewCoin2VOModel, ProjectApp::Data::PassNewCoin2VO)
