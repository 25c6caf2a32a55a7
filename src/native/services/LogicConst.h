#pragma once

#include <cstdint>
#include <optional>

#include "data/tables/money/IAPVOModel.h"
#include "net/protocol/IAPItem.h"

namespace ProjectApp {

// Whether the player is a VIP: holds the first subscription product of the IAP table, as the
// purchase controller's product lists name it, and its server item has not expired. The VIP row
// is cached at the first use that finds one and kept for the run. Main thread only.
class LogicConst {
  public:
    // False while the product lists are not built or name no subscription.
    static bool IsVIP();
    // The server's item of the VIP product; none until the row is cached (this does not fill it).
    static std::optional<QuorelCore::Data::IAPItem> VIP_IAPItem();
    // Days subscribed so far; 0 without a subscription row.
    static int32_t VIPCurrDays();

    static const std::optional<Data::IAPVO>& iapVipVO() { return m_iapVipVO; }

  private:
    // True once the row is cached.
    static bool CacheVipVO();

    static inline std::optional<Data::IAPVO> m_iapVipVO;
};

}  // namespace ProjectApp
