/*
 * Exposes the shared Spin model as an IVOModel pointer and pairs the model with SpinVO for
 * reading.
 */
#include "data/tables/activity/SpinVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* SpinVOModelInstance() {
    return SpinVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::SpinVOModel, ProjectApp::Data::SpinVO)
