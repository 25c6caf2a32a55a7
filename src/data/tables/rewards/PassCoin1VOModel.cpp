/*
 * Validates PassCoin1, comparing its size with PassCoin2, and hands out its model.
 */
#include "data/tables/rewards/PassCoin1VOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/rewards/PassCoin2VOModel.h"
#include "data/tables/rewards/PassCoinVariants.h"

namespace ProjectApp::Data {

void PassCoin1VOModel::Validate() const {
    VOVariantModel::Validate();
    // Until table 2 has loaded, its count is 0 and the comparison passes; table 2 makes it later.
    const PassCoin2VOModel& other = *PassCoin2VOModel::Instance();
    PassCoinVariants::CheckSameLevels(GetCount(), other.VOName(), other.GetCount());
}

QuorelCore::Data::IVOModel* PassCoin1VOModelInstance() {
    return PassCoin1VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PassCoin1VOModel, ProjectApp::Data::PassCoin1VO)
