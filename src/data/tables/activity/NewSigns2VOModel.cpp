/*
 * Exposes the shared NewSigns2 model as an IVOModel pointer and pairs the model with NewSignsVO
 * for reading.
 */
#include "data/tables/activity/NewSigns2VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* NewSigns2VOModelInstance() {
    return NewSigns2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::NewSigns2VOModel, ProjectApp::Data::NewSignsVO)
