#include "data/tables/activity/ChristmasSpinConstVOModel.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

BRIXEL_VO_STATIC_INIT(ChristmasSpinConstVOStatic, BRIXEL_CHRISTMAS_SPIN_CONST_CONSTANTS)

}  // namespace ProjectApp::Data
