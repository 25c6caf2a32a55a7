/*
 * Lets the game start and run from login data kept on the device, and brings the preferences back
 * in step with the server once a login succeeds. A login reply is cached, its preferences are
 * merged with the device's copy, and later flushes send only the top-level fields that differ from
 * jCacheServerPreferences. That member and the server cache file describe the same document and
 * are replaced together, after a reply or an accepted update. Separately, a counted hold can
 * demand an online login, which also decides whether the reconnect screen may show.
 */
#include "net/WeakNetworkCtrl.h"

#include <string>

#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/Preferences.h"
#include "net/LoginCtrl.h"
#include "net/LoginLocalCache.h"
#include "net/LoginWssConfig.h"
#include "net/NetModuleFactories.h"
#include "net/NetworkErrorModel.h"
#include "net/WSNetMgr.h"
#include "net/protocol/S2C_reg_login.h"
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
        // The cast gives null when the module manager has no model of this type under that name,
        // so loginModel can stay null after initialisation.
        loginModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
    }
}

void WeakNetworkCtrl::OnDispose() {
    // Only the registered instance clears the pointer, so disposing an older controller does not
    // unregister a newer one.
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
    // A missing model counts as no choice made, so the screen is requested. When the player chose
    // not to be asked and did not choose to reconnect, neither branch runs and the caller just
    // gets true.
    if (choice == nullptr || !choice->isNoLongerPrompt) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::WeakNetwork_ShowConnectUI);
    } else if (choice->isStrongConnect) {
        NetConnectLogin();
    }
    return true;
}

bool WeakNetworkCtrl::IsCanShowReconnectUI() const {
    // Reads the stored isCanOfflineMode and does not check the caches. The field starts false and
    // is refreshed by IsCanOfflineMode(), so until that has run the screen may show in
    // weak-network builds too.
    return !AppFacade_Frame::IsWeakNetwork || isNeedNetLogin || !isCanOfflineMode;
}

void WeakNetworkCtrl::NetConnectLogin() {
    if (LoginCtrl* login = LoginCtrl::Instance(); login != nullptr) {
        login->ConnectLogin();
    }
}

void WeakNetworkCtrl::OnWeakNetworkUI_Click(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null for a payload that is not exactly a bool, so such a
    // click is ignored like a false one.
    const bool* isStrong = std::any_cast<bool>(&payload);
    if (isStrong != nullptr && *isStrong && !AppGlobal::IsLoginSucceed()) {
        NetConnectLogin();
    }
}

bool WeakNetworkCtrl::AreOfflineCachesReadable() {
    // A missing configuration file is acceptable, but one that exists and cannot be read rules out
    // an offline start. The four login caches must both exist and be readable.
    const bool configUsable =
        !LoginWssConfig::IsExistWssConfig() || LoginWssConfig::IsCanReadWssConfig();
    return configUsable && LoginLocalCache::IsExistOperationConfigLocalCache() &&
           LoginLocalCache::IsCanReadOperationConfigLocalCache() &&
           LoginLocalCache::IsExistS2CLoginMsgLocalCache() &&
           LoginLocalCache::IsCanReadS2CLoginMsgLocalCache() &&
           LoginLocalCache::IsExistServerPreferencesCache() &&
           LoginLocalCache::IsCanReadServerPreferencesCache() &&
           LoginLocalCache::IsExistLocalPreferencesCache() &&
           LoginLocalCache::IsCanReadLocalPreferencesCache();
}

bool WeakNetworkCtrl::IsCanOfflineLogin() {
    if (!AppFacade_Frame::IsWeakNetwork || AppGlobal::IsLoginSucceed()) {
        return false;
    }
    // Once the mode is on, the cache files are not checked again.
    return isInWeakNetworkMode || AreOfflineCachesReadable();
}

void WeakNetworkCtrl::SendOfflineLoginReq() {
    if (LoginCtrl* login = LoginCtrl::Instance(); login != nullptr) {
        login->SendOfflineLoginReq();
    }
}

// Unlike IsCanOfflineLogin, this does not look at the login state, and it keeps its answer for
// IsCanShowReconnectUI.
bool WeakNetworkCtrl::IsCanOfflineMode() {
    if (!AppFacade_Frame::IsWeakNetwork) {
        isCanOfflineMode = false;
    } else {
        isCanOfflineMode = isInWeakNetworkMode || AreOfflineCachesReadable();
    }
    return isCanOfflineMode;
}

void WeakNetworkCtrl::InitSaveLoginCache(const Protocol::S2C_reg_login& reply) {
    if (AppFacade_Frame::IsWeakNetwork) {
        LoginLocalCache::SaveS2CLoginMsgLocalCache(reply);
    }
}

void WeakNetworkCtrl::KeepServerPreferences(const Data::Preferences& document) {
    LoginLocalCache::SaveServerPreferencesCache(document);
    jCacheServerPreferences = std::make_shared<Json>(QuorelCore::JsonCodec::Write(document));
}

void WeakNetworkCtrl::InitSavePreferencesCache(Protocol::S2C_reg_login& reply) {
    if (!AppFacade_Frame::IsWeakNetwork || reply.data == nullptr) {
        return;
    }
    // A reply without preferences gets a default document, since the code below dereferences it to
    // cache and compare it.
    if (reply.data->preferences == nullptr) {
        reply.data->preferences = std::make_shared<Data::Preferences>();
    }
    const std::shared_ptr<Data::Preferences> server = reply.data->preferences;
    // Has to come before the merge: UpdateServerPreferences at the end compares against the copy
    // stored here, so the device's changes are measured against this reply and not an earlier one.
    KeepServerPreferences(*server);
    const std::shared_ptr<Data::Preferences> local =
        LoginLocalCache::IsExistLocalPreferencesCache()
            ? LoginLocalCache::ReadLocalPreferencesCache()
            : nullptr;
    if (local == nullptr) {
        LogUtil::Log("[WeakNetworkCtrl]没有本地缓存Preferences, 使用服务器的Preferences为最新");
        LoginLocalCache::SaveLocalPreferencesCache(*server);
        return;
    }
    LogUtil::LogFormat(
        "[WeakNetworkCtrl]ServerPreferences.data_ver: {0} | ClientCachePreferences.data_ver: {1}",
        server->data_ver, local->data_ver);
    // The device wins a tie. Local 7 against server 9 takes the server's document and overwrites
    // the local cache; local 9 against server 9 keeps the device's, and the fields that differ are
    // offered to the server.
    if (local->data_ver < server->data_ver) {
        LogUtil::Log("[WeakNetworkCtrl]使用服务器的Preferences为最新");
        LoginLocalCache::SaveLocalPreferencesCache(*server);
        return;
    }
    LogUtil::Log("[WeakNetworkCtrl]使用客户端的Preferences为最新");
    reply.data->preferences = local;
    // When this send is refused, the server copy stays as the reply delivered it, so the same
    // differences are found again at the next flush.
    UpdateServerPreferences(*local);
}

std::shared_ptr<Protocol::S2C_reg_login> WeakNetworkCtrl::ReadLocalCacheS2CRegLoginMsg() {
    if (!AppFacade_Frame::IsWeakNetwork) {
        return nullptr;
    }
    std::shared_ptr<Protocol::S2C_reg_login> reply = LoginLocalCache::ReadS2CLoginMsgLocalCache();
    if (reply != nullptr && reply->data != nullptr) {
        // Replaces whatever preferences the cached reply carried. The server cache is rewritten
        // after each accepted update, while the cached reply is not, so the reply's own copy can
        // be older.
        reply->data->preferences = LoginLocalCache::ReadServerPreferencesCache();
    }
    return reply;
}

void WeakNetworkCtrl::UpdatePreferences(const Data::Preferences& document) {
    // Saved before sending, so that the local cache is written even when the send is refused.
    LoginLocalCache::SaveLocalPreferencesCache(document);
    UpdateServerPreferences(document);
}

void WeakNetworkCtrl::UpdateServerPreferences(const Data::Preferences& document) {
    const Json current = QuorelCore::JsonCodec::Write(document);
    // Without a server copy the comparison runs against an empty object, so every field counts as
    // changed.
    const Json none = Json::object();
    if (!ComparisonUpdateServerPreferences(
            jCacheServerPreferences != nullptr ? *jCacheServerPreferences : none, current)) {
        // The server copy must not move on a refusal, or these differences would never be sent
        // again.
        return;
    }
    LogUtil::Log("[WeakNetworkCtrl]更新服务器的Preferences");
    LoginLocalCache::SaveServerPreferencesCache(document);
    jCacheServerPreferences = std::make_shared<Json>(current);
}

// For old {a:1, b:2} and new {a:1, b:3, c:4} it sends b and c. A changed field goes out with its
// whole value, even if only something nested in it differs, and a field that only the old document
// has is not reported.
bool WeakNetworkCtrl::ComparisonUpdateServerPreferences(const Json& oldJson, const Json& newJson) {
    if (!AppGlobal::IsLoginSucceed()) {
        // Returns false even when nothing differs, so the server copy stays unchanged while the
        // player is offline.
        return false;
    }
    Protocol::JsonValueMap& changed = c2s_preferencesMsg.data;
    // The message object is reused between calls; without clearing it, fields from the previous
    // update would go out again.
    changed.Clear();
    if (newJson.is_object()) {
        for (const auto& [key, value] : newJson.items()) {
            const bool held = oldJson.is_object() && oldJson.contains(key);
            // The text comparison catches values that compare unequal but are written alike, such
            // as a NaN, which never equals itself but is written as null. Otherwise such a field
            // would be sent at every flush.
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

// Holds are counted: after two calls, one EndHoldNetOnline leaves the demand in place. Each call
// made while not logged in opens the screen and asks for a login, not just the first.
void WeakNetworkCtrl::EnableHoldNetOnline() {
    ++holdNetOnlineRefCount;
    if (holdNetOnlineRefCount <= 0) {
        return;
    }
    // Set before the screen is requested, so that IsCanShowReconnectUI already answers true when
    // the request is handled.
    isNeedNetLogin = true;
    if (!AppGlobal::IsLoginSucceed()) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::ReconnectUI_Open);
        NetConnectLogin();
    }
}

void WeakNetworkCtrl::EndHoldNetOnline() {
    --holdNetOnlineRefCount;
    if (holdNetOnlineRefCount <= 0) {
        // Keeps a surplus call from cancelling a later hold. If the count stayed at -1, the next
        // EnableHoldNetOnline would only reach 0 and return without demanding a login.
        holdNetOnlineRefCount = 0;
        isNeedNetLogin = false;
    }
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeWeakNetworkCtrl() {
    return std::make_unique<WeakNetworkCtrl>();
}

}  // namespace ProjectApp
