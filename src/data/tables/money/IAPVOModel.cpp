/*
 * Picks store products out of the table by the text of their type, and checks that rows of the two
 * known types carry a product id.
 */
#include "data/tables/money/IAPVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"
#include "data/tables/VORows.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

std::vector<std::string> IAPVOModel::GetProductIds(std::string_view productType) const {
    std::vector<std::string> ids;
    // The type must match exactly, including case. Repeated ids are kept, and a type that no row
    // has gives an empty list.
    for (const IAPVO& row : GetVOList()) {
        if (row.productType == productType) {
            ids.push_back(row.productId);
        }
    }
    return ids;
}

const IAPVO* IAPVOModel::GetVipVO() const {
    return VORows::First(GetVOList(),
                         [](const IAPVO& row) { return row.productType == IAPVO::Subscribe; });
}

void IAPVOModel::Validate() const {
    for (const IAPVO& row : GetVOList()) {
        // Rows of another type are exempt and may leave productId empty; the check fails only for
        // a Goods or Subscribe row without one.
        const bool listed = row.productType == IAPVO::Goods || row.productType == IAPVO::Subscribe;
        VOCheck::That(!listed || !row.productId.empty(), static_cast<std::size_t>(row.index),
                      IAPVOField::productId, "a listed product needs its store id");
    }
}

QuorelCore::Data::IVOModel* IAPVOModelInstance() {
    return IAPVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::IAPVOModel, ProjectApp::Data::IAPVO)
