/*
 * Validates PassCoin2, comparing its size with PassCoin1, and hands out its model.
 */
#include "data/tables/rewards/PassCoin2VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/rewards/PassCoin1VOModel.h"
#include "data/tables/rewards/PassCoinVariants.h"

namespace ProjectApp::Data {

void PassCoin2VOModel::Validate() const {
    VOVariantModel::Validate();
    // Until table 1 has loaded, its count is 0 and the comparison passes; table 1 makes it later.
    const PassCoin1VOModel& other = *PassCoin1VOModel::Instance();
    PassCoinVariants::CheckSameLevels(GetCount(), other.VOName(), other.GetCount());
}

QuorelCore::Data::IVOModel* PassCoin2VOModelInstance() {
    return PassCoin2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PassCoin2VOModel, ProjectApp::Data::PassCoin2VO)
