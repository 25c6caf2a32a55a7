/*
 * Validates the two level coin tables and picks the row that pays for a passed level. Each model
 * checks its own rows first and then compares its size with the other's, so the table that loads
 * second makes the real comparison. The lookup depends on that equality, because it draws an id
 * before it chooses the table.
 */
#include "data/tables/rewards/PassCoinTables.h"

#include <algorithm>

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "engine/app/Random.h"
#include "util/text/TextFormat.h"

namespace ProjectApp::Data {

using QuorelCore::TextFormat;
using QuorelCore::Data::VOCheck;

void BasePassCoinVO::Validate(const std::vector<const BasePassCoinVO*>& rows) {
    VOCheck::AtLeastRows(rows, 1);
    VOCheck::IdsRunFromOne(rows);
}

void PassCoin1VOModel::Validate() const {
    VOVariantModel::Validate();
    const PassCoin2VOModel& other = *PassCoin2VOModel::Instance();
    PassCoinVariants::CheckSameLevels(GetCount(), other.VOName(), other.GetCount());
}

void PassCoin2VOModel::Validate() const {
    VOVariantModel::Validate();
    const PassCoin1VOModel& other = *PassCoin1VOModel::Instance();
    PassCoinVariants::CheckSameLevels(GetCount(), other.VOName(), other.GetCount());
}

// With 50 rows here and 48 in the other table, the error names row index 48, the first that only
// one of them has.
void PassCoinVariants::CheckSameLevels(int32_t count, std::string_view other, int32_t otherCount) {
    // An empty variant has not loaded yet; it is checked against this one when it does.
    if (otherCount == 0 || count == otherCount) {
        return;
    }
    // The first row the two tables do not share.
    VOCheck::Fail(static_cast<std::size_t>(std::min(count, otherCount)), "id",
                  TextFormat::Of("{0} rows here but {1} in {2}; both tables need the same levels",
                                 count, otherCount, other));
}

const BasePassCoinVO* PassCoinVariants::GetPassCoinVO(bool configFlag, int32_t level) {
    const int32_t size = std::max(PassCoin1VOModel::Instance()->GetCount(),
                                  PassCoin2VOModel::Instance()->GetCount());
    // The upper end is excluded, hence size + 1: with 50 rows, level 73 draws an id from 1 to 50,
    // while level 50 keeps its own row.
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
