#include "data/tables/app/AppCommonVOModel.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void AppCommonVOModel::Validate() const {
    VOCheck::Required(HasId(PropPurchaseRowId), "the row of id 2 (the prop purchase's position)");
    VOCheck::Required(HasStaticKey(AppCommonVOStaticKey::GoldBlockReward),
                      "the row \"GoldBlockReward\"");
    const QuorelCore::Data::VOStaticReader read(*this);
    VOCheck::StaticRange(read, AppCommonVOStaticKey::EachFlyPayPleReward,
                         AppCommonVOStatic::EachFlyPayPleReward);
}

BRIXEL_VO_STATIC_INIT(AppCommonVOStatic, BRIXEL_APP_COMMON_CONSTANTS)

}  // namespace ProjectApp::Data
