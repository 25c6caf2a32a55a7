/*
 * Checks the rows of both coin task tables with one function on their common base, and exposes
 * each table's model with its reader.
 */
#include "data/tables/activity/CoinTaskTables.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void BaseCoinTaskVO::Validate(const std::vector<const BaseCoinTaskVO*>& rows) {
    using Field = BaseCoinTaskVOField;
    VOCheck::AtLeastRows(rows, 1);
    for (const BaseCoinTaskVO* row : rows) {
        const auto at = static_cast<std::size_t>(row->index);
        // GetCombo() returns 0 for an empty list, so a missing number would otherwise pass as
        // combo 0.
        VOCheck::That(!row->combo.empty(), at, Field::combo, "needs the combo number");
        // A total of 1 passes, 0 fails.
        VOCheck::That(row->total > 0, at, Field::total, "needs at least one paying completion");
    }
}

QuorelCore::Data::IVOModel* CoinTask1VOModelInstance() {
    return CoinTask1VOModel::Instance();
}

QuorelCore::Data::IVOModel* CoinTask2VOModelInstance() {
    return CoinTask2VOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::CoinTask1VOModel, ProjectApp::Data::CoinTask1VO)
BRIXEL_VO_MODEL_READER(ProjectApp::Data::CoinTask2VOModel, ProjectApp::Data::CoinTask2VO)
