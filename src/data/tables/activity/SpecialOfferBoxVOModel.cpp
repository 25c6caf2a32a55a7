/*
 * Checks the offer chest constants and exposes their model. Validate reads the table's own rows
 * through a VOStaticReader and passes the matching static along with each key.
 */
#include "data/tables/activity/SpecialOfferBoxVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;
using Key = SpecialOfferBoxVOStaticKey;
using Static = SpecialOfferBoxVOStatic;

// Expands the constants' shared list, so a new constant needs no line here.
BRIXEL_VO_STATIC_INIT(SpecialOfferBoxVOStatic, BRIXEL_SPECIAL_OFFER_BOX_CONSTANTS)

void SpecialOfferBoxVOModel::Validate() const {
    const QuorelCore::Data::VOStaticReader read(*this);
    VOCheck::StaticRange(read, Key::FreeReward, Static::FreeReward);
    VOCheck::StaticRange(read, Key::VideoCoinReward, Static::VideoCoinReward);
    VOCheck::StaticRange(read, Key::VideoPpkReward, Static::VideoPpkReward);
    const float chance = read.Peek(Key::VideoRewardProbability, Static::VideoRewardProbability);
    // The chance is a fraction, not a percentage: 0.25 passes, 25 does not. The position ties a
    // failure to the constant's own row.
    VOCheck::Within(chance, 0.0f, 1.0f, read.PositionOf(Key::VideoRewardProbability),
                    "staticValue");
}

QuorelCore::Data::IVOModel* SpecialOfferBoxVOModelInstance() {
    return SpecialOfferBoxVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::SpecialOfferBoxVOModel,
                       ProjectApp::Data::SpecialOfferBoxVO)
