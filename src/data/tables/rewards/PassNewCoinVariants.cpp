#include "data/tables/rewards/PassNewCoinVariants.h"

#include "data/tables/VORows.h"

namespace ProjectApp::Data {

const BasePassNewCoinVO* PassNewCoinVariants::GetBand(bool configFlag, int32_t level) {
    return VORows::First(Rows(configFlag),
                         [level](const BasePassNewCoinVO& row) { return row.level >= level; });
}

}  // namespace ProjectApp::Data
