/*
 * Connects the redeem-by-friends screen to the dispatchers and the server. Opening and game start
 * both send the info request, and a reply without an error redraws the screen from the models if
 * it is open. The model pointers, set in OnInit and dropped in OnDispose, decide whether the
 * screen may open, and the screen reads its data through them.
 */
#include "money/screens/PPRedeemUICtrl.h"

#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/DormantSwitches.h"
#include "money/screens/PPRedeemUI.h"
#include "net/protocol/C2S_info.h"
#include "net/protocol/S2C_info.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

// A held screen that is already closed counts as none, so it is neither refreshed nor taken for an
// open one. The static cast relies on MakeUI creating only this class.
PPRedeemUI* PPRedeemUICtrl::ui() const {
    QuorelCore::BaseUI* held = HeldUI();
    return held != nullptr && !held->isClose ? static_cast<PPRedeemUI*>(held) : nullptr;
}

std::shared_ptr<QuorelCore::BaseUI> PPRedeemUICtrl::MakeUI() {
    return CreateUI<PPRedeemUI>();
}

// With the switch off both pointers stay null, and OpenUI stops on that. A model of another class
// also ends up null through the cast.
void PPRedeemUICtrl::OnInit() {
    if (!DormantSwitches::PPRedeemUI) {
        return;
    }
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    infoModel = dynamic_cast<InfoModel*>(modules->GetModel("InfoModel"));
    loginModel = dynamic_cast<LoginModel*>(modules->GetModel("LoginModel"));
}

void PPRedeemUICtrl::OnDispose() {
    infoModel = nullptr;
    loginModel = nullptr;
}

void PPRedeemUICtrl::AddListener() {
    listeners.Add<&PPRedeemUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::PPRedeemUI_Open, this);
    listeners.Add<&PPRedeemUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::PPRedeemUI_Close, this);
    listeners.Add<&PPRedeemUICtrl::OnDisposeDailyPerferences>(
        ctrlDispatcher, CtrlMsg::DisposeDailyPerferences, this);
    listeners.Add<&PPRedeemUICtrl::OnGameStartBefore>(ctrlDispatcher, CtrlMsg::Game_StartBefore,
                                                      this);
}

void PPRedeemUICtrl::AddServerListener() {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&PPRedeemUICtrl::OnS2C_info>(net, "S2C_info", this);
    listeners.Add<&PPRedeemUICtrl::OnS2C_redeem_spec_coin>(net, "S2C_redeem_spec_coin", this);
}

void PPRedeemUICtrl::SendInfoRequest() {
    Protocol::C2S_info request;
    request.data.fields = std::vector<std::string>{Protocol::C2S_info::field_SPEC_COINs,
                                                   Protocol::C2S_info::field_SPEC_COIN_records};
    request.Send();
}

// The request goes out before any check, so opening a screen that is already open still asks for
// new data, and the reply redraws it. It is sent even when the missing models keep the screen from
// opening.
void PPRedeemUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    SendInfoRequest();
    if (ui() != nullptr) {
        return;
    }
    if (infoModel == nullptr || loginModel == nullptr) {
        LogUtil::Log("[PPRedeemUICtrl]OpenUI without the player's models: the feature is off");
        return;
    }
    BaseUICtrl::OpenUI(arg);
}

void PPRedeemUICtrl::OnGameStartBefore(const QuorelCore::Payload& /*arg*/) {
    SendInfoRequest();
}

void PPRedeemUICtrl::OnDisposeDailyPerferences(const QuorelCore::Payload& /*arg*/) {
    if (PreferencesMgr* prefs = PreferencesMgr::Instance()) {
        prefs->Set(PreferencesField::specCoinRedeemTimes, 0);
    }
}

// Reacts to any info reply, not just the answer to this class's own request. A reply with an error
// leaves the screen as it was drawn.
void PPRedeemUICtrl::OnS2C_info(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_info*>(&message);
    if (reply != nullptr && reply->err.empty()) {
        RefreshScreen();
    }
}

// The message is not read; the redraw takes what the models hold at that moment.
void PPRedeemUICtrl::OnS2C_redeem_spec_coin(const QuorelCore::BaseS2CJsonProto& /*message*/) {
    RefreshScreen();
}

void PPRedeemUICtrl::RefreshScreen() {
    if (PPRedeemUI* screen = ui()) {
        screen->Refresh();
    }
}

}  // namespace ProjectApp
