/*
 * Fills the cash engine's constants from their table, then checks that the reward range has its
 * row and a proper value.
 */
#include "data/tables/money/MMGpCardConstVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

BRIXEL_VO_STATIC_INIT(MMGpCardConstVOStatic, BRIXEL_MM_GP_CARD_CONST_CONSTANTS)

void MMGpCardConstVOModel::Validate() const {
    const QuorelCore::Data::VOStaticReader read(*this);
    // The row is required separately because the built-in range, 0 to 9999, already has two ends,
    // so a good value alone does not show that the row exists.
    VOCheck::Required(HasKey(MMGpCardConstVOSKey::rewardRange), "the row \"rewardRange\"");
    VOCheck::StaticRange(read, MMGpCardConstVOStaticKey::rewardRange,
                         MMGpCardConstVOStatic::rewardRange);
}

QuorelCore::Data::IVOModel* MMGpCardConstVOModelInstance() {
    return MMGpCardConstVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::MMGpCardConstVOModel, ProjectApp::Data::MMGpCardConstVO)
