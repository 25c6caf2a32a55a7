#include "data/tables/rewards/SuperNewVariants.h"

#include "data/tables/VORows.h"

namespace ProjectApp::Data {

const BaseSuperNewVO* SuperNewVariants::GetBand(bool configFlag, int32_t superCount) {
    return VORows::First(Rows(configFlag), [superCount](const BaseSuperNewVO& row) {
        return row.count >= superCount;
    });
}

}  // namespace ProjectApp::Data
