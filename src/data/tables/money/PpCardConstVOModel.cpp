/*
 * Ties the PpCardConst constant list to its static holder and hands out the model singleton as a
 * general IVOModel, so callers need not name the concrete type.
 */
#include "data/tables/money/PpCardConstVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

BRIXEL_VO_STATIC_INIT(PpCardConstVOStatic, BRIXEL_PP_CARD_CONST_CONSTANTS)

QuorelCore::Data::IVOModel* PpCardConstVOModelInstance() {
    return PpCardConstVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PpCardConstVOModel, ProjectApp::Data::PpCardConstVO)
