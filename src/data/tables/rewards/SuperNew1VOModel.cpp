#include "data/tables/rewards/SuperNew1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

QuorelCore::Data::IVOModel* SuperNew1VOModelInstance() {
    return SuperNew1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::SuperNew1VOModel, ProjectApp::Data::SuperNew1VO)
