#include "data/tables/money/MMPaypalConstVOModel.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

BRIXEL_VO_STATIC_INIT(MMPaypalConstVOStatic, BRIXEL_MM_PAYPAL_CONST_CONSTANTS)

}  // namespace ProjectApp::Data
