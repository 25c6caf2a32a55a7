#include "money/roads/GpCardCtrl.h"

#include <cctype>
#include <string>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"
#include "money/model/MMGlobal.h"
#include "money/model/MmGlobalCtrl.h"
#include "native/services/StatisticCtrl.h"
#include "net/protocol/C2S_update_spec_coin.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_info.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

std::string JoinedPosition(const Protocol::ConfPos& position) {
    std::string text;
    for (const QuorelCore::Json& item : *position) {
        if (!text.empty()) {
            text += "_";
        }
        text += item.is_string() ? item.get<std::string>() : QuorelCore::SerializeUtil::Dump(item);
    }
    return text;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lowered;
}

void CountReward(PreferencesMgr& prefs) {
    prefs.Set(PreferencesField::gpCardTodayRewardCount, prefs.gpCardTodayRewardCount() + 1);
    prefs.Set(PreferencesField::gpCardRewardCount, prefs.gpCardRewardCount() + 1);
    if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
        statistic->PayPal_reward_success();
    }
}

}  // namespace

void GpCardCtrl::OnDispose() {
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

double GpCardCtrl::CurReward() {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    const Protocol::Basic* basic = global != nullptr ? global->basic() : nullptr;
    return basic != nullptr && basic->SPEC_COIN ? static_cast<double>(basic->SPEC_COIN->PP) : 0.0;
}

bool GpCardCtrl::TodayIsCanFetchReward() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    const int32_t today = prefs != nullptr ? prefs->gpCardTodayRewardCount() : 0;
    return MMGlobal::GiftSwitch() && CurReward() < Data::MMGpCardConstVOStatic::maxReward &&
           today < Data::MMGpCardConstVOStatic::dayLimitRewardCount;
}

bool GpCardCtrl::IsCanRewardCardOfCustomReward(float amount) {
    return TodayIsCanFetchReward() &&
           CurReward() + static_cast<double>(amount) < Data::MMGpCardConstVOStatic::maxReward;
}

void GpCardCtrl::SpecifiedFetchReward(float amount, std::string_view from, bool isFlyPayple) {
    if (!IsCanRewardCardOfCustomReward(amount)) {
        LogUtil::LogWarning(OutOfRewardWarning);
    }
    const QuorelCore::Data::BaseVO* row =
        Data::MMGpCardConstVOModel::Instance()->GetVO(RewardRangeKey);
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (row == nullptr || prefs == nullptr) {
        LogUtil::LogWarning("[GpCardCtrl]FetchReward config error");
        return;
    }
    if (amount > 0 && !isFlyPayple) {
        CountReward(*prefs);
    }
    Protocol::C2S_update_spec_coin request;
    request.data.change = amount;
    request.data.conf_pos = PreferencesMgr::GetConfigPos(*row, "staticValue");
    request.data.from = from.empty() ? JoinedPosition(request.data.conf_pos) : Lowered(from);
    QuorelCore::RequestSender::Send(request);
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(
        UICtrlMsg::UpdateUI_GiftCardUpdateFetchCount);
}

}  // namespace ProjectApp
