#include "data/tables/activity/BaseCoinTaskVO.h"

#include "data/config/VOCheck.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void BaseCoinTaskVO::Validate(const std::vector<const BaseCoinTaskVO*>& rows) {
    using Field = BaseCoinTaskVOField;
    VOCheck::AtLeastRows(rows, 1);
    for (const BaseCoinTaskVO* row : rows) {
        const auto at = static_cast<std::size_t>(row->index);
        VOCheck::That(!row->combo.empty(), at, Field::combo, "needs the combo number");
        VOCheck::That(row->total > 0, at, Field::total, "needs at least one paying completion");
    }
}

}  // namespace ProjectApp::Data
