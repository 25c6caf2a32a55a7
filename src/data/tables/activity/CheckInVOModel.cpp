/*
 * Gives the registration table access to the CheckIn model and instantiates that model's row
 * reader through the macro below.
 */
#include "data/tables/activity/CheckInVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* CheckInVOModelInstance() {
    return CheckInVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::CheckInVOModel, ProjectApp::Data::CheckInVO)
