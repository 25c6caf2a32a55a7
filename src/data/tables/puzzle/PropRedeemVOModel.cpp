/*
 * Checks the prop shop's items: the table's ids first, then each item's price and its props paired
 * with their counts.
 */
#include "data/tables/puzzle/PropRedeemVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

void PropRedeemVOModel::Validate() const {
    using Field = PropRedeemVOField;
    VOCheck::AtLeastRows(GetVOList(), 1);
    VOCheck::IdsRunFromOne(GetVOList());
    for (const PropRedeemVO& row : GetVOList()) {
        const auto at = static_cast<std::size_t>(row.index);
        // As ids run from one, this bound also caps the table at five rows.
        VOCheck::Within(row.id, 1, MaxItems, at, Field::id);
        VOCheck::That(row.Coins >= 0, at, Field::Coins, "a price must not be negative");
        VOCheck::That(!row.propIndex.empty(), at, Field::propIndex, "needs at least one prop");
        // propIndex[i] and addCount[i] belong together, and the loop below indexes both by the
        // length of propIndex.
        VOCheck::Length(row.addCount, row.propIndex.size(), at, Field::addCount);
        for (std::size_t i = 0; i < row.propIndex.size(); ++i) {
            // Prop numbers start at zero, so the highest one is PropKinds - 1, which is 3.
            VOCheck::Within(row.propIndex[i], 0, PropKinds - 1, at, Field::propIndex);
            VOCheck::That(row.addCount[i] > 0, at, Field::addCount, "counts must be positive");
        }
    }
}

QuorelCore::Data::IVOModel* PropRedeemVOModelInstance() {
    return PropRedeemVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PropRedeemVOModel, ProjectApp::Data::PropRedeemVO)
