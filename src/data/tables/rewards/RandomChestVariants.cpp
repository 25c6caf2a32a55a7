#include "data/tables/rewards/RandomChestVariants.h"

namespace ProjectApp::Data {

int32_t RandomChestVariants::GetCoinLimit(bool configFlag) {
    const auto rows = Rows(configFlag);
    return rows.empty() ? 0 : rows.front()->coinLimit;
}

}  // namespace ProjectApp::Data
