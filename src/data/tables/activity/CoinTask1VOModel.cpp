/*
 * Exposes the shared CoinTask1 model as an IVOModel pointer and pairs the model with its row type
 * for reading.
 */
#include "data/tables/activity/CoinTask1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* CoinTask1VOModelInstance() {
    return CoinTask1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::CoinTask1VOModel, ProjectApp::Data::CoinTask1VO)
