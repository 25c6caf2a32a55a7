/*
 * Requires the card ids to run from one without a gap, so ids 1, 2, 4 break the rule, and hands
 * the model out as a general IVOModel.
 */
#include "data/tables/money/GPCardVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

void GPCardVOModel::Validate() const {
    QuorelCore::Data::VOCheck::IdsRunFromOne(GetVOList());
}

QuorelCore::Data::IVOModel* GPCardVOModelInstance() {
    return GPCardVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::GPCardVOModel, ProjectApp::Data::GPCardVO)
