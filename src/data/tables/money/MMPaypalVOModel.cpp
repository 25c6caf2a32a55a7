/*
 * Hands out the MMPaypal band model as a general IVOModel, so callers need not name its type.
 */
#include "data/tables/money/MMPaypalVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* MMPaypalVOModelInstance() {
    return MMPaypalVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMPaypalVOModel, ProjectApp::Data::MMPaypalVO)
