/*
 * Fills the coin reward ranges from their table, then checks them in two passes: first that the
 * rows which must exist do, then that each range is well formed.
 */
#include "data/tables/money/OtherRewardConstVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

BRIXEL_VO_STATIC_INIT(OtherRewardConstVOStatic, BRIXEL_OTHER_REWARD_CONST_CONSTANTS)

void OtherRewardConstVOModel::Validate() const {
    const QuorelCore::Data::VOStaticReader read(*this);
    // The built-in ranges already have two ends, so the range checks below cannot show that a row
    // is missing.
    VOCheck::Required(HasKey(OtherRewardConstVOSKey::bigRewardRange), "the row \"bigRewardRange\"");
    VOCheck::Required(HasKey(OtherRewardConstVOSKey::spinRewardRange),
                      "the row \"spinRewardRange\"");
    // This row is looked up by its staticKey, unlike the two above, which go by the row key.
    VOCheck::Required(HasStaticKey(OtherRewardConstVOStaticKey::specialChestRange),
                      "the row \"specialChestRange\"");
    VOCheck::StaticRange(read, OtherRewardConstVOStaticKey::bigRewardRange,
                         OtherRewardConstVOStatic::bigRewardRange);
    VOCheck::StaticRange(read, OtherRewardConstVOStaticKey::spinRewardRange,
                         OtherRewardConstVOStatic::spinRewardRange);
    // No row is required for coinAllRewardRange, but its value must still be a range, as the
    // built-in 0 to 50000 is.
    VOCheck::StaticRange(read, OtherRewardConstVOStaticKey::coinAllRewardRange,
                         OtherRewardConstVOStatic::coinAllRewardRange);
    VOCheck::StaticRange(read, OtherRewardConstVOStaticKey::specialChestRange,
                         OtherRewardConstVOStatic::specialChestRange);
}

QuorelCore::Data::IVOModel* OtherRewardConstVOModelInstance() {
    return OtherRewardConstVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::OtherRewardConstVOModel,
                       ProjectApp::Data::OtherRewardConstVO)
