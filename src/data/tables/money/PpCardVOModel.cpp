/*
 * Finds a country's position within a card row and checks that the row's country columns can share
 * that position. Validate measures the other two columns against redeemCountries, so an index from
 * GetCountryEntry fits all three.
 */
#include "data/tables/money/PpCardVOModel.h"

#include <algorithm>

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

int32_t PpCardVO::GetCountryEntry(std::string_view country) const {
    auto entry = [this](std::string_view name) {
        // The comparison is exact and case-sensitive, and of duplicate entries the first one
        // counts.
        auto found = std::find(redeemCountries.begin(), redeemCountries.end(), name);
        return found == redeemCountries.end()
                   ? -1
                   : static_cast<int32_t>(found - redeemCountries.begin());
    };
    const int32_t own = entry(country);
    // The country's own entry wins wherever it stands: with {"ALL", "US"}, "US" gives 1 and "DE"
    // gives 0.
    return own >= 0 ? own : entry(AllCountries);
}

void PpCardVOModel::Validate() const {
    for (const PpCardVO& row : GetVOList()) {
        const auto at = static_cast<std::size_t>(row.index);
        VOCheck::Length(row.redeemVers, row.redeemCountries.size(), at, PpCardVOField::redeemVers);
        VOCheck::Length(row.dailyRedeemLimit, row.redeemCountries.size(), at,
                        PpCardVOField::dailyRedeemLimit);
    }
}

QuorelCore::Data::IVOModel* PpCardVOModelInstance() {
    return PpCardVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::PpCardVOModel, ProjectApp::Data::PpCardVO)
