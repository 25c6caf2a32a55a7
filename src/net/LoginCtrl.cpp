#include "net/LoginCtrl.h"

#include <cmath>
#include <limits>

#include "core/app/App.h"
#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "data/tables/app/DormantSwitches.h"
#include "native/BaseCoreSDK.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "native/CoreSDK.h"
#include "native/FBStatisticConst.h"
#include "net/InfoCtrl.h"
#include "net/LoginLocalCache.h"
#include "net/LoginObsoleteConfig.h"
#include "net/LoginSeams.h"
#include "net/LoginWssConfig.h"
#include "net/NetConst.h"
#include "net/NetModuleFactories.h"
#include "net/ReconnectCtrl.h"
#include "net/WSNetMgr.h"
#include "net/WeakNetworkCtrl.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "util/app/ScreenConst.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

using Protocol::S2C_reg_login;
using QuorelCore::AppGlobal;
using QuorelCore::WSNetMgr;

namespace {

constexpr double NoCeiling = 4294967295.0;
constexpr double LoginSucceedCeiling = 120000.0;

ChannelMgr& Statistics() {
    return *ChannelMgr::Instance();
}

}  // namespace

void LoginCtrl::OnInit() {
    instance = this;
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    loginModel = dynamic_cast<LoginModel*>(modules->GetModel("LoginModel"));
    infoModel = dynamic_cast<InfoModel*>(modules->GetModel("InfoModel"));
}

void LoginCtrl::OnDispose() {
    life.reset();
    if (instance == this) {
        instance = nullptr;
    }
}

void LoginCtrl::AddServerListener() {
    listeners.AddPriority<&LoginCtrl::OnLoginResp>(QuorelCore::WSNetDispatcher::Instance(),
                                                   "S2C_reg_login", this);
}

void LoginCtrl::InitLogin() {
    LoginLocalCache::CheckApkInstall();
}

bool LoginCtrl::ConnectLogin() {
    if (isDelayLogining) {
        LogUtil::Log("[LoginCtrl]ConnectLogin Fail: Need DelayLogin");
        return false;
    }
    LogUtil::Log("[LoginCtrl]ConnectLogin");
    AppGlobal::SetIsLoginSucceed(false);
    WSNetMgr* net = WSNetMgr::Instance();
    const bool started = net->Connect(QuorelCore::Action::Of<&LoginCtrl::SendNetLoginReq>(this));
    if (started || QuorelCore::NetConst::IsNetAvailable() || net->isConnected) {
        Statistics().StartStatisticTimeEvent("networkavailable_connect_delay");
        return started;
    }
    if (!QuorelCore::AppFacade_Frame::IsWeakNetwork) {
        QuorelCore::AppDispatcher::Instance()->Dispatch(
            QuorelCore::AppMsg::WebSocketServer_ConnectNoNetwork);
    }
    return false;
}

void LoginCtrl::SendNetLoginReq() {
    SendLoginReq(false);
}

void LoginCtrl::SendOfflineLoginReq() {
    SendLoginReq(true);
}

void LoginCtrl::SendLoginReq(bool weak) {
    WSNetMgr* net = WSNetMgr::Instance();
    Statistics().SendStatisticEventWithParam("ws_best_url", net->GetNewestConnectionUrl());
    Statistics().EndStatisticTimeEvent("networkavailable_connect_delay", NoCeiling, true);
    WeakNetworkCtrl* weakNetwork = WeakNetworkCtrl::Instance();
    if (weakNetwork != nullptr) {
        weakNetwork->SetIsInWeakNetworkMode(weak);
    }
    Protocol::C2S_reg_login request = BuildLoginRequest();
    if (weak) {
        // An offline login answers from the device caches; nothing goes out. Outside
        // weak-network builds there is no cached reply and nothing happens.
        if (weakNetwork != nullptr) {
            if (std::shared_ptr<S2C_reg_login> cached =
                    weakNetwork->ReadLocalCacheS2CRegLoginMsg()) {
                OnLoginResp(*cached);
            }
        }
        return;
    }
    if (ReconnectCtrl* reconnect = ReconnectCtrl::Instance()) {
        reconnect->ResumeAutoReConnectState();
    }
    isReLogin = loginTimes > 0;
    request.data.relogin = isReLogin;
    net->SetState(QuorelCore::WSNetState::Logining);
    net->ImmediateSend(request);
}

Protocol::C2S_reg_login LoginCtrl::BuildLoginRequest() const {
    Protocol::C2S_reg_login request;
    Protocol::C2S_reg_login_data& data = request.data;
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    if (channel != nullptr) {
        data.ver_code = channel->ver_code();
        data.pg = channel->pg();
        data.d = channel->debug();
        auto info = std::make_shared<Protocol::Info>();
        info->lang = channel->lang();
        info->ver = channel->ver();
        info->dev_fac = channel->dev_fac();
        info->channel = channel->channel();
        info->ver_code = channel->ver_code();
        info->sdk_int = channel->sdk_int();
        info->pg = data.pg;
        info->resolution = QuorelCore::ScreenConst::CurrResolutionInfo();
        info->dev_model = channel->dev_model();
        info->network = channel->network();
        info->root = channel->isRoot() ? 1 : 0;
        info->tz = QuorelCore::DateTimeMgr::GetCurrTimeZone();
        info->imsi = channel->imsi();
        info->os_ver = channel->os_ver();
        data.info = std::move(info);
        std::vector<std::string> networkConfig;
        if (channel->isProxy()) {
            networkConfig.emplace_back("Proxy");
        }
        if (channel->isVPN()) {
            networkConfig.emplace_back("VPN");
        }
        data.network_config = std::move(networkConfig);
    }
    auto crypt = std::make_shared<Protocol::CryptInfo>();
    crypt->uid = LoginLocalCache::GetLocalUid();
    if (channel != nullptr) {
        crypt->umid = channel->umid();
        crypt->idfa = channel->idfa();
        crypt->aid = channel->aid();
    }
    data.crypt_info = crypt;
    std::vector<std::string> extraFields{"invite_wakeup", "invite", "redeem_spec_coin_history"};
    if (DormantSwitches::PPRedeemUI) {
        extraFields.emplace_back("SPEC_COINs");
        extraFields.emplace_back("SPEC_COIN_records");
    }
    data.extra_fields = std::move(extraFields);
    // The native hash is read last of the native facts.
    if (channel != nullptr) {
        crypt->hash = channel->hash();
    }
    data.game_settings = true;
    if (WSNetMgr::Instance()->IsAppWssUrl()) {
        data.game_settings_info = std::make_shared<Protocol::GameSettingsReqInfo>();
        data.game_settings_info->zip = true;
        LoginWssConfig::ReadLocalWssGameConfig(data);
    }
    LoginLocalCache::ReadOperationConfigLocalCache(data);
    data.relogin = loginTimes > 0;
    return request;
}

int32_t LoginCtrl::MustDelaySeconds(double mustDelay) {
    if (!std::isfinite(mustDelay)) {
        return MinMustDelay;
    }
    const double seconds = std::ceil(static_cast<double>(static_cast<float>(mustDelay)));
    if (seconds < MinMustDelay) {
        return MinMustDelay;
    }
    if (seconds > MaxMustDelay) {
        return MaxMustDelay;
    }
    return static_cast<int32_t>(seconds);
}

void LoginCtrl::OnLoginResp(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* received = dynamic_cast<const S2C_reg_login*>(&message);
    if (received == nullptr) {
        return;
    }
    // The reply is kept beyond this call (the model, a dismissed prompt): a copy of its own.
    auto reply = std::make_shared<S2C_reg_login>(*received);
    if (reply->err == ReloginMustDelay) {
        OnReloginMustDelay(*reply);
        return;
    }
    if (reply->err == MustUpdate && QuorelCore::AppConst::IsNeedPromptAppUpdate) {
        CheckApkUpdate(reply);
        return;
    }
    if (!reply->err.empty() && reply->err != MustUpdate) {
        OnLoginError(reply->err);
        return;
    }
    const std::string missing = MissingPart(*reply);
    if (!missing.empty()) {
        OnLoginError(missing);
        return;
    }
    OnLoginSucceed(reply);
}

std::string LoginCtrl::MissingPart(const S2C_reg_login& reply) {
    if (!reply.data || reply.data->uid.value_or("").empty()) {
        return "NO UID";
    }
    if (!reply.data->conf && !LoginLocalCache::CacheOperationConfig) {
        return "NO CONF";
    }
    return {};
}

void LoginCtrl::OnReloginMustDelay(const S2C_reg_login& reply) {
    const double mustDelay =
        reply.data ? reply.data->must_delay : std::numeric_limits<double>::quiet_NaN();
    LogUtil::Log("[LoginCtrl]Login Must Delay: " + QuorelCore::TextFormat::DoubleText(mustDelay));
    isDelayLogining = true;
    WSNetMgr::Instance()->SetState(QuorelCore::WSNetState::LoginFailed_MustDelay);
    const int32_t seconds = MustDelaySeconds(mustDelay);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_ReloginWaitDelay,
                                                     QuorelCore::Payload(seconds));
    if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple()) {
        timer->AddTimer(static_cast<float>(seconds),
                        QuorelCore::Action::Of<&LoginCtrl::OnDelayLoginEnd>(this, life));
    }
}

void LoginCtrl::OnDelayLoginEnd() {
    isDelayLogining = false;
    ConnectLogin();
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_ReloginWaitDelayEnd);
}

void LoginCtrl::OnLoginError(const std::string& err) {
    LogUtil::LogError("[LoginCtrl]Login Resp Error: " + err);
    QuorelCore::App::ShowTipsUI("Login server error!");
}

void LoginCtrl::OnLoginSucceed(const std::shared_ptr<S2C_reg_login>& reply) {
    LogUtil::Log("[LoginCtrl]LoginSucceed");
    AppGlobal::SetIsLoginSucceed(true);
    WSNetMgr::Instance()->SetState(QuorelCore::WSNetState::LoginSuccess);
    const bool relogin = isReLogin;
    loginTimes += 1;
    if (!relogin) {
        Statistics().EndStatisticTimeEvent("login_succeed", LoginSucceedCeiling, true);
        if (LoginSeams::isNewInstall && LoginSeams::isNewInstall()) {
            Statistics().EndStatisticTimeEvent("new_user_login_succeed", LoginSucceedCeiling, true);
        }
    }
    if (QuorelCore::AppConst::IsNeedPromptAppUpdate && CheckApkUpdate(reply)) {
        return;
    }
    LoginProcess(reply);
}

bool LoginCtrl::CheckApkUpdate(const std::shared_ptr<S2C_reg_login>& reply) {
    if (!reply || !reply->data || !reply->data->update) {
        return false;
    }
    const Protocol::Update& update = *reply->data->update;
    if (update.must) {
        LogUtil::Log("[LoginCtrl]Must Need Update Apk");
        hasUpdateApkUIDisplay = true;
        if (LoginSeams::showMustUpdateUI) {
            LoginSeams::showMustUpdateUI(update);
        }
        return true;
    }
    if (AppGlobal::IsGameStart || isReLogin) {
        return false;
    }
    LogUtil::Log("[LoginCtrl]Need Update Apk");
    hasUpdateApkUIDisplay = true;
    if (LoginSeams::showNeedUpdateUI) {
        std::weak_ptr<int> alive = life;
        LoginSeams::showNeedUpdateUI(update, [this, alive, reply] {
            if (!alive.expired()) {
                LoginProcess(reply);
            }
        });
    }
    return true;
}

void LoginCtrl::LoginProcess(const std::shared_ptr<S2C_reg_login>& reply) {
    hasUpdateApkUIDisplay = false;
    const Protocol::S2C_reg_login_data& data = *reply->data;
    QuorelCore::App::UserInfo = QuorelCore::UserInfo{data.uid.value_or("")};
    if (WeakNetworkCtrl* weakNetwork = WeakNetworkCtrl::Instance()) {
        weakNetwork->InitSaveLoginCache(*reply);
        weakNetwork->InitSavePreferencesCache(*reply);
    }
    LoginLocalCache::SetLocalUid(data.uid.value_or(""));
    LoginLocalCache::SetOperationConfigLocalCache(*reply);
    InitModelData(reply);
    SendNativeSettings(*reply);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::UserConfiguration_Init);
    if (IsWeakNetworkLogin()) {
        LoginLogicComplete();
        return;
    }
    const QuorelCore::Action complete =
        QuorelCore::Action::Of<&LoginCtrl::LoginLogicComplete>(this, life);
    if (WSNetMgr::Instance()->IsAppWssUrl()) {
        LoginWssConfig::UpdateWssGameConfig(*reply, complete);
    } else {
        LoginObsoleteConfig::UpdateGameConfig(*reply, complete);
    }
}

void LoginCtrl::InitModelData(const std::shared_ptr<S2C_reg_login>& reply) {
    const std::shared_ptr<Protocol::S2C_reg_login_data>& data = reply->data;
    if (loginModel != nullptr) {
        loginModel->loginData = data;
        loginModel->launchAppTime = QuorelCore::DateTimeMgr::GetCurrTimestamp();
        loginModel->loginDays = data->login_days;
        loginModel->loginCount = data->login_cnt;
        loginModel->isNewUser = data->login_days == 1 && data->login_cnt == 1;
    }
    if (infoModel != nullptr) {
        std::shared_ptr<Protocol::Basic> previous = infoModel->infoData->basic;
        infoModel->infoData->basic = data->basic;
        infoModel->infoData->personal = data->personal;
        if (InfoCtrl* info = InfoCtrl::Instance()) {
            info->InitInfoData(reply, previous);
        }
    }
}

void LoginCtrl::SendNativeSettings(const S2C_reg_login& reply) const {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    if (channel == nullptr) {
        return;
    }
    const Protocol::S2C_reg_login_data& data = *reply.data;
    channel->sendUID(data.uid.value_or(""));
    channel->onProfileSignIn(data.invite_code.value_or(""));
    if (!data.conf) {
        return;
    }
    if (const auto& client = data.conf->client) {
        if (!client->ad_limit.Get().is_null()) {
            channel->setAdLimitConfig(QuorelCore::SerializeUtil::Dump(client->ad_limit.Get()));
        }
        if (client->interstitial_time_interval != 0) {
            channel->setIntstitlAdInterval(client->interstitial_time_interval);
        }
    }
    if (!data.conf->ads.Get().is_null()) {
        channel->setAdConfig(QuorelCore::SerializeUtil::Dump(data.conf->ads.Get()));
    }
}

bool LoginCtrl::IsWeakNetworkLogin() {
    const WeakNetworkCtrl* weakNetwork = WeakNetworkCtrl::Instance();
    return weakNetwork != nullptr && weakNetwork->IsInWeakNetworkMode();
}

void LoginCtrl::LoginLogicComplete() {
    if (WeakNetworkCtrl* weakNetwork = WeakNetworkCtrl::Instance();
        weakNetwork != nullptr && weakNetwork->IsCanOfflineMode()) {
        LogUtil::Log("[LoginCtrl]Can Offline Mode");
    }
    if (IsWeakNetworkLogin()) {
        LogUtil::Log("[LoginCtrl]WeakNetworkLogin");
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::WeakNetwork_LoginSucceed);
        Statistics().SendFBEvent(FBStatisticConst::EVENT_NAME_ACTIVATED_APP);
        return;
    }
    if (loginModel != nullptr && loginModel->loginData) {
        LogUtil::Log("[LoginCtrl]InvitedCode: " + loginModel->loginData->invite_code.value_or(""));
    }
    Statistics().SendAdwords();
    WSNetMgr* net = WSNetMgr::Instance();
    const std::string userId = QuorelCore::App::UserInfo ? QuorelCore::App::UserInfo->userId : "";
    // The user id is the player's identity: the attribution line does not carry it.
    LogUtil::Log(std::string("[LoginCtrl] appsflyer_events App.UserInfo.userId = ") +
                 QuorelCore::PrefsUtil::MaskText +
                 ",WSNetMgr.Instance.GetNewestConnectionUrl() = " + net->GetNewestConnectionUrl());
    if (QuorelCore::BaseCoreSDK* sdk = QuorelCore::CoreSDK::Current()) {
        sdk->onLoginSuccess(userId, net->GetNewestConnectionUrl());
    }
    if (isReLogin) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_ReloginSucceed,
                                                         QuorelCore::Payload(loginTimes));
    } else {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_Succeed);
    }
    Statistics().SendFBEvent(FBStatisticConst::EVENT_NAME_ACTIVATED_APP);
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeLoginCtrl() {
    return std::make_unique<LoginCtrl>();
}

}  // namespace ProjectApp
