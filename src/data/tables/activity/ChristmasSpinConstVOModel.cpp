/*
 * Ties the ChristmasSpinConst table to its constants class and exposes the model to the
 * registration.
 */
#include "data/tables/activity/ChristmasSpinConstVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

// Uses the same constant list as the class declaration, so a constant added there is covered here
// too.
BRIXEL_VO_STATIC_INIT(ChristmasSpinConstVOStatic, BRIXEL_CHRISTMAS_SPIN_CONST_CONSTANTS)

QuorelCore::Data::IVOModel* ChristmasSpinConstVOModelInstance() {
    return ChristmasSpinConstVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::ChristmasSpinConstVOModel,
                       ProjectApp::Data::ChristmasSpinConstVO)
