/*
 * Connects the trial's server data, its model and its screen. At game start it asks for the trial
 * info through the proxy; the replies come back to the On... methods, which write the model and
 * then redraw the screen if one is open. The screen reads that same model, so data that arrives
 * while it is closed shows at the next opening. Opening also asks for details of the invited
 * friends, whose uids come from an earlier user info.
 */
#include "money/screens/PayPalTrialUICtrl.h"

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/DormantSwitches.h"
#include "money/roads/PayPalTrialModel.h"
#include "money/roads/PayPalTrialProxy.h"
#include "money/screens/PayPalTrialUI.h"
#include "native/ChannelMgr.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/S2C_friends_info.h"
#include "net/protocol/S2C_info.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

void SendStatistic(std::string_view name) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEvent(name);
    }
}

// A missing CommonGlobal counts as switched off, so OpenUI then does nothing.
bool GiftSwitchOn() {
    const CommonGlobal* global = CommonGlobal::Instance();
    return global != nullptr && global->GiftSwitch();
}

}  // namespace

// Defined here, where PayPalTrialProxy is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
PayPalTrialUICtrl::PayPalTrialUICtrl() = default;
PayPalTrialUICtrl::~PayPalTrialUICtrl() = default;

void PayPalTrialUICtrl::Init() {
    if (DormantSwitches::PayPalTrialUI) {
        m_initialised = true;
        BaseUICtrl::Init();
    }
}

// Only what Init set up is taken down, so a switch changed in between leaves no listener behind.
void PayPalTrialUICtrl::Dispose() {
    if (m_initialised) {
        m_initialised = false;
        BaseUICtrl::Dispose();
    }
}

// A held screen already marked closed counts as not open, so OpenUI can replace it. The
// static_cast relies on MakeUI creating no other type.
PayPalTrialUI* PayPalTrialUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PayPalTrialUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PayPalTrialUICtrl::MakeUI() {
    return CreateUI<PayPalTrialUI>();
}

void PayPalTrialUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        // A missing model, or one of another type, leaves null here; the reply handlers check for
        // it before writing.
        model = dynamic_cast<PayPalTrialModel*>(moduleMgr->GetModel("PayPalTrialModel"));
    }
}

void PayPalTrialUICtrl::AddListener() {
    listeners.Add<&PayPalTrialUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::PayPalTrialUI_Open,
                                                this);
    listeners.Add<&PayPalTrialUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::PayPalTrialUI_Close,
                                                 this);
    listeners.Add<&PayPalTrialUICtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
}

void PayPalTrialUICtrl::AddServerListener() {
    // The proxy is created once and reused if listeners are added again. It gets a reference to
    // this controller, which owns it. Until then requests are skipped.
    if (!proxy) {
        proxy = std::make_unique<PayPalTrialProxy>(*this);
    }
    proxy->AddServerListener(listeners);
}

void PayPalTrialUICtrl::OnGameStart(const QuorelCore::Payload& /*arg*/) {
    if (proxy) {
        proxy->SendPayPalTrialInfoReq();
    }
}

void PayPalTrialUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    if (!GiftSwitchOn()) {
        return;
    }
    SendStatistic("paypaltrial_entry_click");
    // Comes before the open check, so an open request for a screen already showing still reports
    // the click and asks for fresh friend data.
    if (!friends.empty() && proxy) {
        proxy->SendFriendInfoReq(friends);
    }
    if (ui() != nullptr) {
        return;
    }
    m_ui = MakeUI();
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void PayPalTrialUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (ui() == nullptr) {
        return;
    }
    // Moving the pointer out leaves m_ui empty while Close runs, and the local keeps the screen
    // alive until the call returns.
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
}

void PayPalTrialUICtrl::OnPayPalTrialInfoUpdate(const Protocol::S2C_info_data& info) {
    if (!info.paypal_trial || model == nullptr) {
        return;
    }
    const Protocol::PayPalTrialInfo& trial = *info.paypal_trial;
    LogUtil::Log("[" + std::string(TypeName) +
                 "] OnPayPalTrialInfoUpdate() info:" + QuorelCore::SerializeUtil::ToJson(trial));
    model->IsPayPalTrialRedeemed = trial.is_got;
    // Turns played time into an end stamp: at server time 1000, with 7200 seconds required and
    // 5400 played, it is 2800, so the countdown starts at 1800 seconds.
    model->PayPalCoolingTimeStamp = PayPalTrialModel::ServerNow() +
                                    static_cast<int64_t>(model->RequireOnlineTime) -
                                    trial.valid_online_time;
    model->AdCoolingTimeStamp = trial.last_ad_time + model->AdCoolingSeconds;
    model->TodayWatchAdCount = trial.today_watchad_cnt;
    model->PlayerValidOnlineTime = trial.valid_online_time;
    // Must follow all the assignments above, because the redraw reads these fields. The message
    // after it goes out even with no screen open.
    RefreshOpenUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::SetPayPalTrialButtonDisplay);
}

void PayPalTrialUICtrl::OnInviteInfoUpdate(const Protocol::S2C_info_data& info) {
    if (!info.invite) {
        return;
    }
    const auto& uids = info.invite->friends;
    // An info without invitations has already returned and keeps the old uids; invitations without
    // a friends list clear them.
    friends = uids ? *uids : std::vector<std::string>{};
    if (uids) {
        LogUtil::Log("[" + std::string(TypeName) +
                     "] OnInviteInfoUpdate() friends:" + QuorelCore::SerializeUtil::ToJson(*uids));
    }
}

void PayPalTrialUICtrl::OnFriendInfoRespond(const Protocol::S2C_friends_info_data& reply) {
    LogUtil::LogWarning("[" + std::string(TypeName) + "] OnFriendInfoRespond() friends:" +
                        QuorelCore::SerializeUtil::ToJson(reply.result));
    if (model == nullptr) {
        return;
    }
    // A new list is built and swapped in, so a holder of the old shared pointer keeps its entries
    // unchanged. A reply without a result stores an empty list, not null.
    auto list = std::make_shared<std::vector<PayPalTrialFriendInfo>>();
    if (reply.result) {
        for (const Protocol::FriendInfo& entry : *reply.result) {
            list->push_back({entry.uid.value_or(""), entry.icon.value_or(""),
                             entry.nick.value_or(""), entry.valid_online_time});
        }
    }
    model->FriendInfos = std::move(list);
    RefreshOpenUI();
}

void PayPalTrialUICtrl::OnReduceTimeRespond(int32_t status) {
    // Only status 0 redraws; the model is not changed here, and other values are ignored.
    if (status == 0) {
        RefreshOpenUI();
    }
}

void PayPalTrialUICtrl::OnWatchVideoFinish(bool success) {
    if (!success) {
        return;
    }
    SendStatistic("paypaltrial_ad_success");
    if (proxy) {
        proxy->SendReduceTimeReq();
    }
    if (model != nullptr) {
        // Starts the cooldown locally without waiting for the server; the next trial info replaces
        // the stamp with one based on the server's last advert time. Nothing is redrawn here, so
        // the new cooldown shows at the next RefreshDisplay.
        model->AdCoolingTimeStamp = PayPalTrialModel::ServerNow() + model->AdCoolingSeconds;
    }
}

void PayPalTrialUICtrl::RefreshOpenUI() {
    if (PayPalTrialUI* screen = ui()) {
        screen->RefreshDisplay();
    }
}

}  // namespace ProjectApp
