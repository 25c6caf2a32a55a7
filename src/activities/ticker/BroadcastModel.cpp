/*
 * Holds winners' announcements until the ticker has room and turns each into the text to show.
 * AddBroadcast files records by priority; GetNewBroadcast takes out the front one and rewrites its
 * text under the gift switch as it stands then, not as it stood on arrival.
 */
#include "activities/ticker/BroadcastModel.h"

#include <algorithm>

#include "native/common/CommonGlobal.h"
#include "net/protocol/S2C_broadcast.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void BroadcastModel::AddBroadcast(const Record& record) {
    if (record == nullptr || record->msg == nullptr || !record->msg->def) {
        LogUtil::LogWarning("[BroadcastModel]broadcast without msg.def skipped");
        return;
    }
    // The strict comparison skips equals: a new 3 joining 5, 3, 1 lands just before the 1.
    const auto lower =
        std::find_if(broadcastList.begin(), broadcastList.end(),
                     [&](const Record& queued) { return queued->pri < record->pri; });
    broadcastList.insert(lower, record);
}

std::optional<std::string> BroadcastModel::GetNewBroadcast() {
    if (broadcastList.empty()) {
        return std::nullopt;
    }
    // Copying the shared pointer keeps the record alive after the erase; AddBroadcast has already
    // refused any without msg or def.
    const Record first = broadcastList.front();
    broadcastList.erase(broadcastList.begin());
    return CheckInBroadCastTest(*first->msg->def);
}

std::string BroadcastModel::CheckInBroadCastTest(std::string_view text) const {
    const CommonGlobal* common = CommonGlobal::Instance();
    return CheckInText(text, common != nullptr && common->GiftSwitch());
}

std::string BroadcastModel::CheckInText(std::string_view text, bool giftSwitch) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos || text.substr(0, slash) != "Check In") {
        return std::string(text);
    }
    // "Check In/Ann/7" gives the name "Ann"; without a second slash, find returns npos and the
    // whole rest is the name.
    const std::string_view rest = text.substr(slash + 1);
    const std::string_view name = rest.substr(0, rest.find('/'));
    if (name.empty()) {
        return std::string(text);
    }
    return "Congratulations on " + std::string(name) +
           (giftSwitch ? " get $1 cash gift" : " get 18000 diamonds");
}

std::unique_ptr<QuorelCore::BaseModel> MakeBroadcastModel() {
    return std::make_unique<BroadcastModel>();
}

}  // namespace ProjectApp
