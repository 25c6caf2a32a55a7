/*
 * Checks the rows of a coin task table after they are gathered as pointers to the shared row
 * class, warning about unusable tasks without removing them.
 */
#include "data/tables/activity/BaseCoinTaskVO.h"

#include "data/config/VOCheck.h"
#include "util/log/LogUtil.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void BaseCoinTaskVO::Validate(const std::vector<const BaseCoinTaskVO*>& rows) {
    VOCheck::AtLeastRows(rows, 1);
    for (const BaseCoinTaskVO* row : rows) {
        // For example, a row with combo {3} and reward 50 but total 0 is reported here.
        if (!row->IsUsable()) {
            LogUtil::LogWarningFormat(
                "[BaseCoinTaskVO] row {0} lacks its combo, reward or total: the task is skipped",
                row->index);
        }
    }
}

}  // namespace ProjectApp::Data
