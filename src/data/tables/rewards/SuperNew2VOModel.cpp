#include "data/tables/rewards/SuperNew2VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* SuperNew2VOModelInstance() {
    return SuperNew2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::SuperNew2VOModel, ProjectApp::Data::SuperNew2VO)
