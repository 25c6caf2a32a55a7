/*
 * Exposes the shared NewSigns1 model as an IVOModel pointer and pairs the model with NewSignsVO
 * for reading.
 */
#include "data/tables/activity/NewSigns1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* NewSigns1VOModelInstance() {
    return NewSigns1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::NewSigns1VOModel, ProjectApp::Data::NewSignsVO)
