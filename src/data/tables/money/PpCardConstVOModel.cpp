#include "data/tables/money/PpCardConstVOModel.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

BRIXEL_VO_STATIC_INIT(PpCardConstVOStatic, BRIXEL_PP_CARD_CONST_CONSTANTS)

}  // namespace ProjectApp::Data
