/*
 * Supplies the exchange rate from one fixed row, or the built-in rate when that row is absent.
 * GetRate and Validate find the row the same way, so the rate checked is the rate used.
 */
#include "data/tables/money/CardLocalVOModel.h"

#include "data/config/BaseVOModelRead.h"
#include "data/config/VOCheck.h"
#include "data/tables/VOModelInstances.h"

namespace ProjectApp::Data {

using QuorelCore::Data::VOCheck;

float CardLocalVOModel::GetRate() const {
    const CardLocalVO* row = GetRateVO();
    return row == nullptr ? DefaultRate : row->Value;
}

void CardLocalVOModel::Validate() const {
    const CardLocalVO* row = GetRateVO();
    if (row != nullptr) {
        // The bound is strict: a rate of 0 fails too.
        VOCheck::That(row->Value > 0.0f, RateRowIndex, CardLocalVOField::Value,
                      "the rate must be positive");
    }
}

QuorelCore::Data::IVOModel* CardLocalVOModelInstance() {
    return CardLocalVOModel::Instance();
}

}  // namespace ProjectApp::Data

BRIXEL_VO_MODEL_READER(ProjectApp::Data::CardLocalVOModel, ProjectApp::Data::CardLocalVO)
