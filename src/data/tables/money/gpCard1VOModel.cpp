/*
 * Hands out the gpCard1 table's model as a general IVOModel, so callers need not know its concrete
 * type.
 */
#include "data/tables/money/gpCard1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* gpCard1VOModelInstance() {
    return gpCard1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::gpCard1VOModel, ProjectApp::Data::gpCard1VO)
