/*
 * Reads the login reply and user info out of the two session models, and writes pushed balances
 * back into the user info. OnInit fetches the models, and the getters then walk from them to the
 * wanted record on each call, so they follow whatever the models hold at that moment. Local
 * messages drive the login and game flags, the new-day check and the gift switch broadcast. Server
 * messages arrive as the base type, so the handlers that use their data check the error text and
 * the real type before touching any state.
 */
#include "money/model/MmGlobalCtrl.h"

#include <any>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "money/tools/TestDataUtils.h"
#include "net/LoginCtrl.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login.h"
#include "net/protocol/S2C_update_credit.h"
#include "net/protocol/S2C_update_spec_coin.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

using QuorelCore::BaseS2CJsonProto;
using QuorelCore::Payload;

namespace {

// Folds a missing model and a model without a reply into one null, so that each login getter needs
// a single test.
const Protocol::S2C_reg_login_data* LoginData(const LoginModel* model) {
    return model != nullptr ? model->loginData.get() : nullptr;
}

}  // namespace

void MmGlobalCtrl::OnInit() {
    s_instance = this;
    // The models are looked up once and not owned. A failed lookup or a model of another type
    // leaves null, which the getters turn into their defaults.
    loginModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
    infoModel = dynamic_cast<InfoModel*>(moduleMgr->GetModel("InfoModel"));
    isLoginSuccess = false;
}

void MmGlobalCtrl::OnDispose() {
    // The check keeps a newer controller reachable if an older one is disposed after the newer
    // one's OnInit.
    if (s_instance == this) {
        s_instance = nullptr;
    }
    loginModel = nullptr;
    infoModel = nullptr;
}

void MmGlobalCtrl::AddListener() {
    auto* app = QuorelCore::AppDispatcher::Instance();
    listeners.Add<&MmGlobalCtrl::OnConfigInitComplete>(
        app, QuorelCore::AppMsg::System_ConfigInitComplete, this);
    listeners.Add<&MmGlobalCtrl::OnDisconnect>(app, QuorelCore::AppMsg::WebSocketServer_Disconnect,
                                               this);
    listeners.Add<&MmGlobalCtrl::OnGameStart>(ctrlDispatcher, CtrlMsg::Game_Start, this);
    // First login and relogin share one handler, so a relogin raises isLoginSuccess again after
    // OnDisconnect has cleared it.
    listeners.Add<&MmGlobalCtrl::OnLoginSuccess>(ctrlDispatcher, CtrlMsg::Login_Succeed, this);
    listeners.Add<&MmGlobalCtrl::OnLoginSuccess>(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed,
                                                 this);
    listeners.Add<&MmGlobalCtrl::OnGiftSwitchChange>(ctrlDispatcher,
                                                     CtrlMsg::Module_GiftSwitchChange, this);
    listeners.Add<&MmGlobalCtrl::UpdateUI_GiftSwitch>(uiCtrlDispatcher,
                                                      UICtrlMsg::UpdateUI_GiftSwitch, this);
}

void MmGlobalCtrl::AddServerListener() {
    auto* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&MmGlobalCtrl::On_S2C_reg_login>(net, "S2C_reg_login", this);
    listeners.Add<&MmGlobalCtrl::On_S2C_update_spec_coin>(net, "S2C_update_spec_coin", this);
    listeners.Add<&MmGlobalCtrl::On_S2C_update_credit>(net, "S2C_update_credit", this);
    listeners.Add<&MmGlobalCtrl::On_S2C_info>(net, "S2C_info", this);
}

// --- Getters ---

int32_t MmGlobalCtrl::LoginDays() const {
    const auto* data = LoginData(loginModel);
    return data != nullptr ? data->login_days : 0;
}

bool MmGlobalCtrl::IsNewUser() const {
    return loginModel != nullptr && loginModel->isNewUser;
}

// The common path to the user's basic record, used by the getters and by the balance handlers. The
// record belongs to the info model, so a write through this pointer is seen by everyone who reads
// that model; basic() gives the same record as read-only.
Protocol::Basic* MmGlobalCtrl::MutableBasic() const {
    if (infoModel == nullptr || infoModel->infoData == nullptr) {
        return nullptr;
    }
    return infoModel->infoData->basic.get();
}

const Protocol::Basic* MmGlobalCtrl::basic() const {
    return MutableBasic();
}

bool MmGlobalCtrl::giftSwitch() const {
    const Protocol::Basic* record = basic();
    return record != nullptr && record->gifts_switch;
}

int32_t MmGlobalCtrl::credit() const {
    const Protocol::Basic* record = basic();
    return record != nullptr ? record->credit : 0;
}

const Protocol::Personal* MmGlobalCtrl::personal() const {
    if (infoModel == nullptr || infoModel->infoData == nullptr) {
        return nullptr;
    }
    return infoModel->infoData->personal.get();
}

const Protocol::Conf* MmGlobalCtrl::Conf() const {
    const auto* data = LoginData(loginModel);
    return data != nullptr ? data->conf.get() : nullptr;
}

// A missing login reply and a reply without this field both come out as an empty string, so a
// caller cannot tell them apart. The invite code and the country below behave alike.
std::string MmGlobalCtrl::uid() const {
    const auto* data = LoginData(loginModel);
    return data != nullptr ? data->uid.value_or("") : std::string();
}

std::string MmGlobalCtrl::inviteCode() const {
    const auto* data = LoginData(loginModel);
    return data != nullptr ? data->invite_code.value_or("") : std::string();
}

std::string MmGlobalCtrl::IpCountry() const {
    const auto* data = LoginData(loginModel);
    return data != nullptr ? data->ip_country.value_or("") : std::string();
}

// The default stands in only for a missing record; a record that holds 0 gives 0, not 100.
double MmGlobalCtrl::idp() const {
    const Protocol::Basic* record = basic();
    return record != nullptr ? record->IDP : DefaultIdp;
}

// A result of 0 can mean a configured zero as well as a missing configuration or client part.
int32_t MmGlobalCtrl::interstitialTimeInterval() const {
    const Protocol::Conf* conf = Conf();
    return conf != nullptr && conf->client ? conf->client->interstitial_time_interval : 0;
}

// --- Local listeners ---

void MmGlobalCtrl::UpdateUI_GiftSwitch(const Payload& /*payload*/) {}

// The switch is read at the moment of sending and travels as a bool inside the std::any. This
// controller listens to the same message, but its own handler is empty, so sending does not loop.
void MmGlobalCtrl::SendGiftSwitch() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_GiftSwitch, std::any(giftSwitch()));
}

void MmGlobalCtrl::OnConfigInitComplete(const Payload& /*payload*/) {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr || prefs->GetPreferences() == nullptr) {
        return;
    }
    const int32_t loginDays = LoginDays();
    // Any difference counts as a new day, not just a higher number. With 3 saved and 4 in the
    // login reply, 4 is saved and the message goes out; a second configuration event with 4 ends
    // here.
    if (loginDays == prefs->lastLoginDays()) {
        return;
    }
    // Stored before the dispatch, so listeners of the new day run after the count has been handed
    // to the preferences.
    prefs->Set(PreferencesField::lastLoginDays, loginDays);
    ctrlDispatcher->Dispatch(CtrlMsg::ServerNewDays);
}

void MmGlobalCtrl::OnGameStart(const Payload& /*payload*/) {
    LogUtil::Log("[MmGlobalCtrl] OnGameStart");
    isGameStart = true;
    // Gives the pages a first state at game start, even if the switch has not changed since login.
    SendGiftSwitch();
    Mm::Scripts::TestDataUtils::GameStart();
}

void MmGlobalCtrl::OnLoginSuccess(const Payload& /*payload*/) {
    LogUtil::Log("[MmGlobalCtrl] OnLoginSuccess");
    isLoginSuccess = true;
}

// The payload is ignored; the state sent on is read afresh from the user info, which must
// therefore be updated before this message is dispatched.
void MmGlobalCtrl::OnGiftSwitchChange(const Payload& /*payload*/) {
    SendGiftSwitch();
}

void MmGlobalCtrl::OnDisconnect(const Payload& /*payload*/) {
    LogUtil::Log("[MmGlobalCtrl] OnDisconnect...");
    isLoginSuccess = false;
}

// --- Server listeners ---

void MmGlobalCtrl::On_S2C_reg_login(const BaseS2CJsonProto& message) {
    LogUtil::Log("[MmGlobalCtrl] On_S2C_reg_login...");
    // A failed login leaves the earlier offer in place. Past this check the offer is cleared
    // first, so a reply without one does not keep the old offer alive.
    if (!message.err.empty()) {
        return;
    }
    update.reset();
    const auto* reply = dynamic_cast<const Protocol::S2C_reg_login*>(&message);
    if (reply == nullptr || !reply->data || !reply->data->update) {
        return;
    }
    update = reply->data->update;
    const LoginCtrl* login = LoginCtrl::Instance();
    // After a relogin the offer is stored but not announced, so the player is not prompted again
    // on each reconnect. Without a login controller it is announced.
    if (login == nullptr || !login->isReLogin) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_ShowUpdate);
    }
}

void MmGlobalCtrl::On_S2C_update_spec_coin(const BaseS2CJsonProto& message) {
    // The pointer cast gives null for another message type instead of throwing, so such a message
    // is dropped together with failed and empty ones.
    const auto* update = dynamic_cast<const Protocol::S2C_update_spec_coin*>(&message);
    if (!message.err.empty() || update == nullptr || !update->data) {
        return;
    }
    // Without a cash record the next login reply or info push installs one.
    Protocol::Basic* record = MutableBasic();
    // Only the PP figure is overwritten, inside the existing cash record. Unlike the credit
    // handler, this one sends no Info_Updated.
    if (record != nullptr && record->SPEC_COIN) {
        record->SPEC_COIN->PP = update->data->spec_coin;
    }
}

void MmGlobalCtrl::On_S2C_update_credit(const BaseS2CJsonProto& message) {
    const auto* update = dynamic_cast<const Protocol::S2C_update_credit*>(&message);
    if (!message.err.empty() || update == nullptr || !update->data) {
        return;
    }
    LogUtil::Log("[On_S2C_update_credit] " +
                 QuorelCore::TextFormat::Format("{0}", {update->data->credit}));
    // The record is written before Info_Updated goes out, so a listener that calls credit() gets
    // the new balance. Without a record neither step happens.
    if (Protocol::Basic* record = MutableBasic(); record != nullptr) {
        record->credit = update->data->credit;
        ctrlDispatcher->Dispatch(CtrlMsg::Info_Updated);
    }
}

void MmGlobalCtrl::On_S2C_info(const BaseS2CJsonProto& message) {
    if (!message.err.empty()) {
        return;
    }
}

}  // namespace ProjectApp
