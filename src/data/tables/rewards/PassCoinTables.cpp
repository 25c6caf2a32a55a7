#include "data/tables/rewards/PassCoinTables.h"

#include <algorithm>

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "engine/Random.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void BasePassCoinVO::Validate(const std::vector<const BasePassCoinVO*>& rows) {
    VOCheck::AtLeastRows(rows, 1);
    VOCheck::IdsRunFromOne(rows);
}

const BasePassCoinVO* PassCoinVariants::GetPassCoinVO(bool configFlag, int32_t level) {
    const int32_t size = std::max(PassCoin1VOModel::Instance()->GetCount(),
                                  PassCoin2VOModel::Instance()->GetCount());
    const int32_t id = level > size ? Engine::Random::Range(1, size + 1) : level;
    if (configFlag) {
        return PassCoin1VOModel::Instance()->GetVO(id);
    }
    return PassCoin2VOModel::Instance()->GetVO(id);
}

QuorelCore::Data::IVOModel* PassCoin1VOModelInstance() {
    return PassCoin1VOModel::Instance();
}

QuorelCore::Data::IVOModel* PassCoin2VOModelInstance() {
    return PassCoin2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PassCoin1VOModel, ProjectApp::Data::PassCoin1VO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::PassCoin2VOModel, ProjectApp::Data::PassCoin2VO)
