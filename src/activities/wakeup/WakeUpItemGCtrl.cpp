/*
 * Paints one friend's row from a payload. SetData keeps a typed copy and calls OnFreshView, which
 * writes the texts and asks for the head picture; two static helpers prepare the pending total and
 * the picture address.
 */
#include "activities/wakeup/WakeUpItemGCtrl.h"

#include <algorithm>
#include <limits>

#include "native/common/CommonGlobal.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

void WakeUpItemGCtrl::SetData(const QuorelCore::Payload& payload) {
    mData = payload;
    // The pointer form of any_cast yields null for an empty or differently typed payload where the
    // reference form would throw.
    const auto* row = std::any_cast<Protocol::WakeUpCommission>(&payload);
    data = row != nullptr ? std::optional<Protocol::WakeUpCommission>(*row) : std::nullopt;
    OnFreshView();
}

void WakeUpItemGCtrl::OnFreshView() {
    if (!data) {
        return;
    }
    if (text_playerName != nullptr) {
        text_playerName->SetText(data->nick.value_or(""));
    }
    if (text_total != nullptr) {
        text_total->SetText(QuorelCore::TextFormat::Of("{0}", data->commission));
    }
    if (text_pending != nullptr) {
        text_pending->SetText(QuorelCore::TextFormat::Of("{0}", PendingSum(*data)));
    }
    CommonGlobal::Instance()->GetPlayerHead(gld_head, SafeIcon(*data));
}

int32_t WakeUpItemGCtrl::PendingSum(const Protocol::WakeUpCommission& row) {
    // Summed in 64 bits so that a total past the 32-bit range is noticed: 2,000,000,000 plus
    // 500,000,000 is logged and returned as 2,147,483,647. No amounts give 0.
    int64_t sum = 0;
    if (row.pending_commission) {
        for (const auto& [key, amount] : *row.pending_commission) {
            sum += amount;
        }
    }
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    constexpr int64_t least = std::numeric_limits<int32_t>::min();
    if (sum > most || sum < least) {
        LogUtil::LogWarning("[WakeUpItemGCtrl]A pending commission beyond the integer range");
    }
    return static_cast<int32_t>(std::clamp(sum, least, most));
}

std::string WakeUpItemGCtrl::SafeIcon(const Protocol::WakeUpCommission& row) {
    const std::string icon = row.icon.value_or("");
    // Searching backwards from position 0 tests the prefix only. The prefix is 8 characters long,
    // so the size check demands something after it.
    return icon.rfind("https://", 0) == 0 && icon.size() > 8 ? icon : std::string();
}

}  // namespace ProjectApp
