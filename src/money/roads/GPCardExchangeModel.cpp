#include "money/roads/GPCardExchangeModel.h"

#include "data/state/PreferencesMgr.h"

namespace ProjectApp {

float GPCardExchangeModel::TotalGooglePlayCard() const {
    return PreferencesMgr::Instance()->totalGooglePlayCardReward();
}

}  // namespace ProjectApp
