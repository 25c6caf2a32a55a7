#include "net/UserSessionCtrl.h"

#include <exception>

#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "native/BaseCoreSDK.h"
#include "native/CoreSDK.h"
#include "net/NetModuleFactories.h"
#include "net/WSNetMgr.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::AppGlobal;
using QuorelCore::Json;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

void UserSessionCtrl::AddListener() {
    listeners.Add<&UserSessionCtrl::OnGameStart>(QuorelCore::CtrlDispatcher::Instance(),
                                                 CtrlMsg::Game_Start, this);
    listeners.Add<&UserSessionCtrl::OnImmediateSend>(QuorelCore::AppDispatcher::Instance(),
                                                     QuorelCore::AppMsg::App_Pause_True, this);
}

void UserSessionCtrl::OnDispose() {
    OnImmediateSend({});
    for (QuorelCore::TimerTaskPtr* task : {&statusTimer, &eventsTimer}) {
        if (*task) {
            (*task)->Dispose();
            task->reset();
        }
    }
    if (instance == this) {
        instance = nullptr;
    }
}

void UserSessionCtrl::StatisticState(std::string_view key, std::string_view value) {
    if (IsUseSdk) {
        if (QuorelCore::BaseCoreSDK* sdk = QuorelCore::CoreSDK::Current()) {
            sdk->logUserStatus(key, value);
        }
        return;
    }
    statusDict[key] = std::string(value);
}

void UserSessionCtrl::StatisticState(std::string_view key, int32_t value) {
    StatisticState(key, std::to_string(value));
}

void UserSessionCtrl::StatisticEvent(std::string_view key) {
    if (IsUseSdk) {
        if (QuorelCore::BaseCoreSDK* sdk = QuorelCore::CoreSDK::Current()) {
            sdk->logUserEvent(key, 1);
        }
        return;
    }
    eventsDict[key] += 1;
}

void UserSessionCtrl::OnGameStart(const QuorelCore::Payload& /*payload*/) {
    if (IsUseSdk) {
        return;
    }
    if (QuorelCore::Timer* timer = QuorelCore::TimerUtil::General()) {
        statusTimer = timer->AddLoopTimer(statusTime, [this](QuorelCore::TimerTask&) {
            if (AppGlobal::IsLoginSucceed()) {
                SendStatus();
            }
        });
        eventsTimer = timer->AddLoopTimer(eventsTime, [this](QuorelCore::TimerTask&) {
            if (AppGlobal::IsLoginSucceed()) {
                SendEvents();
            }
        });
    }
    loginModel =
        dynamic_cast<LoginModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
    ReadKeptBatches();
    if (AppGlobal::IsLoginSucceed()) {
        SendStatus();
        SendEvents();
    }
}

// A kept batch replaces what was recorded before game start; a kept text that does not read is
// dropped with a warning rather than stopping the start.
void UserSessionCtrl::ReadKeptBatches() {
    try {
        if (std::optional<Json> kept =
                PrefsUtil::ReadObject<Json>(PrefsKeys::UserSessionCtrl_status)) {
            statusDict.clear();
            for (const auto& [name, value] : kept->items()) {
                statusDict[name] = value.get<std::string>();
            }
        }
    } catch (const std::exception& e) {
        LogUtil::LogWarning("[UserSessionCtrl]Kept status dropped: " + LogUtil::ExceptionText(e));
    }
    PrefsUtil::DeleteKey(PrefsKeys::UserSessionCtrl_status);
    try {
        if (std::optional<Json> kept =
                PrefsUtil::ReadObject<Json>(PrefsKeys::UserSessionCtrl_events)) {
            eventsDict.clear();
            for (const auto& [name, value] : kept->items()) {
                eventsDict[name] = value.get<int32_t>();
            }
        }
    } catch (const std::exception& e) {
        LogUtil::LogWarning("[UserSessionCtrl]Kept events dropped: " + LogUtil::ExceptionText(e));
    }
    PrefsUtil::DeleteKey(PrefsKeys::UserSessionCtrl_events);
}

bool UserSessionCtrl::SendStatus() {
    if (statusDict.empty()) {
        return true;
    }
    std::vector<Protocol::UserStatus>& list = c2s_user_Status.data.status.emplace();
    for (const auto& [name, value] : statusDict) {
        list.push_back({name, value});
    }
    const bool sent = QuorelCore::WSNetMgr::Instance()->Send(c2s_user_Status);
    if (sent) {
        statusDict.clear();
    }
    list.clear();
    return sent;
}

bool UserSessionCtrl::SendEvents() {
    if (eventsDict.empty()) {
        return true;
    }
    std::vector<Protocol::UserEvent>& list = c2S_user_Event.data.events.emplace();
    for (const auto& [name, times] : eventsDict) {
        list.push_back({name, times});
    }
    c2S_user_Event.data.session_time = loginModel != nullptr ? loginModel->launchAppTime : 0;
    const bool sent = QuorelCore::WSNetMgr::Instance()->Send(c2S_user_Event);
    if (sent) {
        eventsDict.clear();
    }
    list.clear();
    return sent;
}

void UserSessionCtrl::OnImmediateSend(const QuorelCore::Payload& /*payload*/) {
    if (AppGlobal::IsLoginSucceed()) {
        if (!SendStatus()) {
            KeepStatus();
        }
        if (!SendEvents()) {
            KeepEvents();
        }
        return;
    }
    KeepStatus();
    KeepEvents();
}

void UserSessionCtrl::KeepStatus() const {
    if (statusDict.empty()) {
        return;
    }
    Json kept = Json::object();
    for (const auto& [name, value] : statusDict) {
        kept[name] = value;
    }
    PrefsUtil::WriteObject(PrefsKeys::UserSessionCtrl_status, kept);
}

void UserSessionCtrl::KeepEvents() const {
    if (eventsDict.empty()) {
        return;
    }
    Json kept = Json::object();
    for (const auto& [name, times] : eventsDict) {
        kept[name] = times;
    }
    PrefsUtil::WriteObject(PrefsKeys::UserSessionCtrl_events, kept);
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeUserSessionCtrl() {
    return std::make_unique<UserSessionCtrl>();
}

}  // namespace ProjectApp
