#include "data/tables/activity/MMSpinConstVOModel.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

BRIXEL_VO_STATIC_INIT(MMSpinConstVOStatic, BRIXEL_MM_SPIN_CONST_CONSTANTS)

}  // namespace ProjectApp::Data
