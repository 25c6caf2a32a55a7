#include "money/roads/PropRedeemOrder.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/puzzle/PropRedeemVOModel.h"
#include "money/model/MMGlobal.h"
#include "money/screens/RedeemLoginUICtrl.h"
#include "native/ChannelMgr.h"
#include "net/protocol/S2C_update_credit.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

std::string Text(std::string_view key) {
    LanguageCtrl* language = LanguageCtrl::Instance();
    return language != nullptr ? language->Get(key) : std::string(key);
}

}  // namespace

PropRedeemOrder::~PropRedeemOrder() {
    StopTimer();
}

bool PropRedeemOrder::Begin(const Data::PropRedeemVO& row) {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (waiting || prefs == nullptr) {
        LogUtil::LogWarning("[PropRedeemOrder]A purchase is still waiting for its coins");
        return false;
    }
    waiting = Waiting{row.id, prefs->credit - row.Coins};
    prefs->SaveCredit(-row.Coins, row, Data::PropRedeemVOField::Coins);
    if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General()) {
        timeout = timer->AddTimer(TimeoutSeconds, [this](QuorelCore::TimerTask&) {
            timeout.reset();
            Fail("no coin answer in time");
        });
    }
    return true;
}

// A balance pushed by another road does not complete the purchase.
void PropRedeemOrder::OnCreditUpdate(const QuorelCore::BaseS2CJsonProto& message) {
    if (!waiting) {
        return;
    }
    if (!message.err.empty()) {
        Fail(message.err);
        return;
    }
    const auto* update = dynamic_cast<const Protocol::S2C_update_credit*>(&message);
    if (update != nullptr && update->data && update->data->credit == waiting->expected) {
        Complete();
    }
}

void PropRedeemOrder::Complete() {
    const int32_t id = waiting->id;
    waiting.reset();
    StopTimer();
    const Data::PropRedeemVO* row = Data::PropRedeemVOModel::Instance()->GetVO(id);
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (row == nullptr || prefs == nullptr) {
        return;
    }
    RedeemLoginUICtrl::ShowCoinDeduction(row->Coins);
    auto counts = prefs->Get(PreferencesField::propCount);
    for (size_t i = 0; counts && i < row->propIndex.size() && i < row->addCount.size(); ++i) {
        const auto at = static_cast<size_t>(row->propIndex[i]);
        if (at < counts->size()) {
            (*counts)[at] += row->addCount[i];
        }
    }
    prefs->Save(PreferencesField::propCount);
    MMGlobal::ShowToast(Text(SuccessText));
    if (const std::string event = EventOf(id); !event.empty()) {
        ChannelMgr::Instance()->SendStatisticEvent(event);
    }
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::TopBarUI_Update);
}

void PropRedeemOrder::Fail(const std::string& reason) {
    waiting.reset();
    StopTimer();
    LogUtil::LogWarning("[PropRedeemOrder]The prop purchase failed: " + reason);
    MMGlobal::ShowToast(Text(FailureText));
}

void PropRedeemOrder::StopTimer() {
    if (timeout) {
        timeout->Dispose();
        timeout.reset();
    }
}

std::string PropRedeemOrder::EventOf(int32_t id) {
    switch (id) {
        case 1:
            return "shop_item_hammer_buy_times";
        case 2:
            return "shop_item_brush_buy_times";
        case 3:
            return "shop_item_tranposition_buy_times";
        case 4:
            return "shop_item_meteor_buy_times";
        case 5:
            return "shop_item_package_buy_times";
        default:
            return "";
    }
}

}  // namespace ProjectApp
