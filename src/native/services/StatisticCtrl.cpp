/*
 * Turns game events into reports for two receivers, the channel and the attribution SDK. Game
 * start and a change of the gift switch both run DoStatistic, which reads the switch afresh
 * through giftsSwitch; coin changes go to FBStatisticUtil instead. The reward events called by
 * other modules pass through SendBoth, so both receivers get the same name.
 */
#include "native/services/StatisticCtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/PreferencesDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "engine/time/Time.h"
#include "native/ChannelMgr.h"
#include "native/CoreSDK.h"
#include "native/FBStatisticUtil.h"
#include "net/session/InfoModel.h"

namespace ProjectApp {

void StatisticCtrl::OnInit() {
    s_instance = this;
    // Null when the model isn't registered yet or is of another type; giftsSwitch looks it up
    // again in that case.
    infoModel = dynamic_cast<InfoModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
}

void StatisticCtrl::OnDispose() {
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void StatisticCtrl::AddListener() {
    listeners.Add<&StatisticCtrl::OnCoinChange>(
        QuorelCore::PreferencesDispatcher<double>::Instance(), "Preferences_coin", this);
    listeners.Add<&StatisticCtrl::DoStatistic>(QuorelCore::CtrlDispatcher::Instance(),
                                               ProjectApp::CtrlMsg::Game_Start, this);
    listeners.Add<&StatisticCtrl::DoStatistic>(QuorelCore::CtrlDispatcher::Instance(),
                                               ProjectApp::CtrlMsg::Module_GiftSwitchChange, this);
}

bool StatisticCtrl::giftsSwitch() {
    if (infoModel == nullptr) {
        infoModel =
            dynamic_cast<InfoModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
    }
    // The user info arrives in nested parts, and each must be there before the next is read. Any
    // gap counts as switched off, so DoStatistic then reports "0".
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->basic) {
        return false;
    }
    return infoModel->infoData->basic->gifts_switch;
}

void StatisticCtrl::DoStatistic(const QuorelCore::Payload& /*payload*/) {
    const bool on = giftsSwitch();
    const std::string_view flag = on ? "1" : "0";
    ChannelMgr* channel = ChannelMgr::Instance();
    // The state goes out for on and off alike, so that turning the switch off is reported too; the
    // events further down are for on only.
    UserStatisticState("PayPal_turn_on", flag);
    channel->SendStatisticEventWithParam("PayPal_turn_on", flag);
    if (!on) {
        return;
    }
    SendBoth("Paypal_homepage");
    channel->SendStatisticEvent("gifts_switch_on");
    // The cast drops the fraction: 12.9 seconds since startup is sent as 12.
    const auto seconds = static_cast<int32_t>(Engine::Time::RealtimeSinceStartupAsDouble());
    channel->SendStatisticEventWithTime("gifts_switch_open_duration", seconds, true);
}

void StatisticCtrl::OnCoinChange(const QuorelCore::ChangeValue<double>& change) {
    const double spent = change.newValue - change.oldValue;
    // Only a fall counts: 100 to 70 gives -30, and that negative value is what is passed on. A
    // gain or an unchanged amount reports nothing.
    if (spent < 0) {
        FBStatisticUtil::SpendCreditsEvent(FBMoneyType::Coin, "Coin_Null", spent);
    }
}

void StatisticCtrl::PayPal_impression() {
    SendBoth("PayPal_impression");
}

void StatisticCtrl::PayPal_click() {
    SendBoth("PayPal_click");
}

void StatisticCtrl::PayPal_reward_success() {
    SendBoth("PayPal_reward_success");
}

void StatisticCtrl::Redeem_State(std::string_view eventName) {
    SendBoth(eventName);
}

void StatisticCtrl::SendBoth(std::string_view eventName) {
    UserStatisticEvent(eventName);
    ChannelMgr::Instance()->SendStatisticEvent(eventName);
}

void StatisticCtrl::UserStatisticEvent(std::string_view key) {
    // With no SDK present this half is dropped quietly, while SendBoth still reports to the
    // channel.
    if (QuorelCore::BaseCoreSDK* sdk = QuorelCore::CoreSDK::Current()) {
        sdk->logUserEvent(key, 1);
    }
}

void StatisticCtrl::UserStatisticState(std::string_view key, std::string_view value) {
    if (QuorelCore::BaseCoreSDK* sdk = QuorelCore::CoreSDK::Current()) {
        sdk->logUserStatus(key, value);
    }
}

}  // namespace ProjectApp
