/*
 * Hands out the MMGpCard2 band model as a general IVOModel, so callers need not name its concrete
 * type.
 */
#include "data/tables/money/MMGpCard2VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* MMGpCard2VOModelInstance() {
    return MMGpCard2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMGpCard2VOModel, ProjectApp::Data::MMGpCard2VO)
