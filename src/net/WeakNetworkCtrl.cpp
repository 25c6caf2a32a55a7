#include "net/WeakNetworkCtrl.h"

#include <string>

#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "net/LoginCtrl.h"
#include "net/NetModuleFactories.h"
#include "net/NetworkErrorModel.h"
#include "net/WSNetMgr.h"
#include "net/session/LoginModel.h"
#include "util/json/JsonCodec.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::AppFacade_Frame;
using QuorelCore::AppGlobal;
using QuorelCore::Json;

void WeakNetworkCtrl::OnInit() {
    s_instance = this;
    if (moduleMgr != nullptr) {
        loginModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
    }
}

void WeakNetworkCtrl::OnDispose() {
    if (s_instance == this) {
        s_instance = nullptr;
    }
    loginModel = nullptr;
}

void WeakNetworkCtrl::AddListener() {
    listeners.Add<&WeakNetworkCtrl::OnWeakNetworkUI_Click>(ctrlDispatcher,
                                                           CtrlMsg::WeakNetworkUI_Click, this);
}

void WeakNetworkCtrl::SetIsInWeakNetworkMode(bool value) {
    isInWeakNetworkMode = value;
    LogUtil::Log(std::string("[WeakNetworkCtrl]IsInWeakNetworkMode: ") +
                 (value ? "True" : "False"));
}

bool WeakNetworkCtrl::IsOffline() {
    if (AppGlobal::IsLoginSucceed()) {
        return false;
    }
    const NetworkErrorModel* choice =
        moduleMgr != nullptr
            ? dynamic_cast<const NetworkErrorModel*>(moduleMgr->GetModel("NetworkErrorModel"))
            : nullptr;
    if (choice == nullptr || !choice->isNoLongerPrompt) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::WeakNetwork_ShowConnectUI);
    } else if (choice->isStrongConnect) {
        NetConnectLogin();
    }
    return true;
}

bool WeakNetworkCtrl::IsCanShowReconnectUI() const {
    return !AppFacade_Frame::IsWeakNetwork || isNeedNetLogin || !isCanOfflineMode;
}

void WeakNetworkCtrl::NetConnectLogin() {
    if (LoginCtrl* login = LoginCtrl::Instance(); login != nullptr) {
        login->ConnectLogin();
    }
}

void WeakNetworkCtrl::OnWeakNetworkUI_Click(const QuorelCore::Payload& payload) {
    const bool* isStrong = std::any_cast<bool>(&payload);
    if (isStrong != nullptr && *isStrong && !AppGlobal::IsLoginSucceed()) {
        NetConnectLogin();
    }
}

bool WeakNetworkCtrl::ComparisonUpdateServerPreferences(const Json& oldJson, const Json& newJson) {
    if (!AppGlobal::IsLoginSucceed()) {
        return false;
    }
    Protocol::JsonValueMap& changed = c2s_preferencesMsg.data;
    changed.Clear();
    if (newJson.is_object()) {
        for (const auto& [key, value] : newJson.items()) {
            const bool held = oldJson.is_object() && oldJson.contains(key);
            if (held && (oldJson.at(key) == value || oldJson.at(key).dump() == value.dump())) {
                continue;
            }
            changed[key].Set(value);
        }
    }
    if (changed.IsEmpty()) {
        return true;
    }
    return QuorelCore::WSNetMgr::Instance()->Send(c2s_preferencesMsg);
}

void WeakNetworkCtrl::EnableHoldNetOnline() {
    ++holdNetOnlineRefCount;
    if (holdNetOnlineRefCount <= 0) {
        return;
    }
    isNeedNetLogin = true;
    if (!AppGlobal::IsLoginSucceed()) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::ReconnectUI_Open);
        NetConnectLogin();
    }
}

void WeakNetworkCtrl::EndHoldNetOnline() {
    --holdNetOnlineRefCount;
    if (holdNetOnlineRefCount <= 0) {
        holdNetOnlineRefCount = 0;
        isNeedNetLogin = false;
    }
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeWeakNetworkCtrl() {
    return std::make_unique<WeakNetworkCtrl>();
}

}  // namespace ProjectApp
