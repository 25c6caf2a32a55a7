/*
 * Hands out the Redeem table's model as a general IVOModel, so callers need not know its concrete
 * type.
 */
#include "data/tables/money/RedeemVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* RedeemVOModelInstance() {
    return RedeemVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::RedeemVOModel, ProjectApp::Data::RedeemVO)
