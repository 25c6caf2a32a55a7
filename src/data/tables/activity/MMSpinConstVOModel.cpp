/*
 * Defines the wheel constants' static initialiser and exposes the model that holds their table.
 */
#include "data/tables/activity/MMSpinConstVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

// Expands the same list that declares the constants, so both stay in step.
BRIXEL_VO_STATIC_INIT(MMSpinConstVOStatic, BRIXEL_MM_SPIN_CONST_CONSTANTS)

QuorelCore::Data::IVOModel* MMSpinConstVOModelInstance() {
    return MMSpinConstVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMSpinConstVOModel, ProjectApp::Data::MMSpinConstVO)
