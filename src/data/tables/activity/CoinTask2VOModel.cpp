/*
 * Exposes the shared CoinTask2 model as an IVOModel pointer and pairs the model with its row type
 * for reading.
 */
#include "data/tables/activity/CoinTask2VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* CoinTask2VOModelInstance() {
    return CoinTask2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::CoinTask2VOModel, ProjectApp::Data::CoinTask2VO)
