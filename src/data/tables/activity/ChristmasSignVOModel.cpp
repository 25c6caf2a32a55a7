/*
 * Sums the seasonal sign-in's rewards for the phone prize and exposes the table's model to the
 * registration.
 */
#include "data/tables/activity/ChristmasSignVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

float ChristmasSignVOModel::GetTotalReward() const {
    // An empty table gives 0; rows of 10.5 and 4.5 give 15.
    float sum = 0.0f;
    for (const ChristmasSignVO& row : GetVOList()) {
        sum += row.reward;
    }
    return sum;
}

QuorelCore::Data::IVOModel* ChristmasSignVOModelInstance() {
    return ChristmasSignVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::ChristmasSignVOModel, ProjectApp::Data::ChristmasSignVO)
