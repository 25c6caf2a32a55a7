/*
 * Fills the timed cash mode's constants from their table and hands its model out as a general
 * IVOModel; MMGpcardTables reads ActiveTime from them.
 */
#include "data/tables/money/MMPaypalConstVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

BRIXEL_VO_STATIC_INIT(MMPaypalConstVOStatic, BRIXEL_MM_PAYPAL_CONST_CONSTANTS)

QuorelCore::Data::IVOModel* MMPaypalConstVOModelInstance() {
    return MMPaypalConstVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMPaypalConstVOModel, ProjectApp::Data::MMPaypalConstVO)
