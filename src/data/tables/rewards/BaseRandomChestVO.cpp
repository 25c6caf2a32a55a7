/*
 * Draws the coins of a chest row and checks the rows, including the rule that keeps the repeated
 * chest draw finite.
 */
#include "data/tables/rewards/BaseRandomChestVO.h"

#include "data/config/VOCheck.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

int32_t BaseRandomChestVO::DrawCoins() const {
    return VORows::DrawInclusive(minCoins, maxCoins);
}

void BaseRandomChestVO::Validate(const std::vector<const BaseRandomChestVO*>& rows) {
    using Field = BaseRandomChestVOField;
    VOCheck::AtLeastRows(rows, 1);
    // Gathered over all rows: prop rows of weight 0 and 5 pass together, two of weight 0 do not.
    bool drawableProp = false;
    for (const BaseRandomChestVO* row : rows) {
        const auto at = static_cast<std::size_t>(row->index);
        VOCheck::That(row->weight >= 0, at, Field::weight, "a weight must not be negative");
        VOCheck::Within(row->type, TypeCoins, TypeProp, at, Field::type);
        if (row->type == TypeProp) {
            VOCheck::Within(row->propId, 0, PropKinds - 1, at, Field::propId);
            drawableProp = drawableProp || row->weight > 0;
        } else {
            // Checked on coin rows alone, so DrawCoins suits only those.
            VOCheck::That(row->minCoins <= row->maxCoins, at, Field::maxCoins,
                          "must not be below minCoins");
        }
    }
    // No single row is at fault here, so the error names row 0.
    VOCheck::That(drawableProp, 0, Field::type, "needs a prop row with a positive weight");
}

}  // namespace ProjectApp::Data
