/*
 * Adds up the ChristmasTask rewards and exposes the shared model as an IVOModel pointer, with its
 * reader set up at the end of the file.
 */
#include "data/tables/activity/ChristmasTaskVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

float ChristmasTaskVOModel::GetTotalReward() const {
    // Stays 0 for an empty table; rewards 10 and 2.5 give 12.5.
    float sum = 0.0f;
    for (const ChristmasTaskVO& row : GetVOList()) {
        sum += row.reward;
    }
    return sum;
}

QuorelCore::Data::IVOModel* ChristmasTaskVOModelInstance() {
    return ChristmasTaskVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::ChristmasTaskVOModel, ProjectApp::Data::ChristmasTaskVO)
