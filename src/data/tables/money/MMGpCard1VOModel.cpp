/*
 * Hands out the MMGpCard1 band model as a general IVOModel, so callers need not name its concrete
 * type.
 */
#include "data/tables/money/MMGpCard1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* MMGpCard1VOModelInstance() {
    return MMGpCard1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMGpCard1VOModel, ProjectApp::Data::MMGpCard1VO)
