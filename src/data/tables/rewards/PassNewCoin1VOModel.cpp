/*
 * Hands out the PassNewCoin1 model and ties its reader to its row type.
 */
#include "data/tables/rewards/PassNewCoin1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

// Callers need only the interface type.
QuorelCore::Data::IVOModel* PassNewCoin1VOModelInstance() {
    return PassNewCoin1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PassNewCoin1VOModel, ProjectApp::Data::PassNewCoin1VO)
