/*
 * Fills the gift-card constants from their table and checks the one list among them, propLimit,
 * for its length.
 */
#include "data/tables/money/GpCardConstVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

BRIXEL_VO_STATIC_INIT(GpCardConstVOStatic, BRIXEL_GP_CARD_CONST_CONSTANTS)

void GpCardConstVOModel::Validate() const {
    const QuorelCore::Data::VOStaticReader read(*this);
    // Four entries are needed, as in the built-in 50, 50, 50, 50; a list of three would leave the
    // last prop without a limit.
    VOCheck::StaticLength(read, GpCardConstVOStaticKey::propLimit, GpCardConstVOStatic::propLimit,
                          PropKinds);
}

QuorelCore::Data::IVOModel* GpCardConstVOModelInstance() {
    return GpCardConstVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::GpCardConstVOModel, ProjectApp::Data::GpCardConstVO)
