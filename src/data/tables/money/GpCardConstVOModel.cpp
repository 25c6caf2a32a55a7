#include "data/tables/money/GpCardConstVOModel.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

BRIXEL_VO_STATIC_INIT(GpCardConstVOStatic, BRIXEL_GP_CARD_CONST_CONSTANTS)

void GpCardConstVOModel::Validate() const {
    const QuorelCore::Data::VOStaticReader read(*this);
    VOCheck::StaticLength(read, GpCardConstVOStaticKey::propLimit, GpCardConstVOStatic::propLimit,
                          PropKinds);
}

}  // namespace ProjectApp::Data
