#include "data/tables/rewards/PassCoinVariants.h"

#include <algorithm>
#include <cstddef>

#include "data/config/VOCheck.h"
#include "engine/app/Random.h"
#include "util/text/TextFormat.h"

namespace ProjectApp::Data {

using QuorelCore::TextFormat;
using QuorelCore::Data::VOCheck;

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
    const int32_t id = level > size ? Engine::Random::Range(1, size + 1) : level;
    if (configFlag) {
        return PassCoin1VOModel::Instance()->GetVO(id);
    }
    return PassCoin2VOModel::Instance()->GetVO(id);
}

}  // namespace ProjectApp::Data
