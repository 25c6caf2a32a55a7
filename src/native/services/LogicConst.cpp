/*
 * Answers VIP questions by taking the first subscription row of IAPCtrl as the VIP product.
 * CacheVipVO copies that row once, and the queries pass its productId on to IAPCtrl.
 */
#include "native/services/LogicConst.h"

#include <vector>

#include "native/services/IAPCtrl.h"

namespace ProjectApp {

bool LogicConst::CacheVipVO() {
    if (m_iapVipVO) {
        return true;
    }
    const IAPCtrl* iap = IAPCtrl::Instance();
    // A failed lookup is not remembered, so later calls try again once the subscription ids exist.
    if (iap == nullptr || !iap->subVOIds || iap->subVOIds->empty()) {
        return false;
    }
    if (const Data::IAPVO* row = IAPCtrl::GetIAPVO(iap->subVOIds->front())) {
        m_iapVipVO = *row;
    }
    return m_iapVipVO.has_value();
}

bool LogicConst::IsVIP() {
    return CacheVipVO() && IAPCtrl::Instance() != nullptr &&
           IAPCtrl::Instance()->IsSubscribe(std::string_view(m_iapVipVO->productId));
}

std::optional<QuorelCore::Data::IAPItem> LogicConst::VIP_IAPItem() {
    // Does not fill the cache itself: without a row cached earlier, the result is empty.
    if (!m_iapVipVO || IAPCtrl::Instance() == nullptr) {
        return std::nullopt;
    }
    return IAPCtrl::Instance()->GetIAPItem(m_iapVipVO->productId);
}

int32_t LogicConst::VIPCurrDays() {
    if (!CacheVipVO() || IAPCtrl::Instance() == nullptr) {
        return 0;
    }
    return IAPCtrl::Instance()->GetCurrSubscribeDays(m_iapVipVO->productId);
}

}  // namespace ProjectApp
