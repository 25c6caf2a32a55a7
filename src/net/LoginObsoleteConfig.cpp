/*
 * Brings the configuration set named by the login reply into use, then runs the completion step.
 * UpdateGameConfigFromUrl either takes a set already at hand or starts a download, whose callback
 * saves the body, tries again or falls back to the held set. The steps share completeFunc,
 * configCurrUrl and sendConfigUrlTimes as static state, so a second update started during a
 * download replaces the first one's address and completion. Where a set is chosen, UseSet runs
 * before the completion, which can then rely on the names in AppConst.
 */
#include "net/LoginObsoleteConfig.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/timer/SimpleTimer.h"
#include "core/timer/TimerUtil.h"
#include "data/config/PathConst.h"
#include "native/ChannelMgr.h"
#include "net/HttpMgr.h"
#include "net/LoginWssConfig.h"
#include "net/NetConst.h"
#include "presentation/resources/PathUtil.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::AppConst;
using QuorelCore::PathConst;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

namespace {

constexpr double NoCeiling = 4294967295.0;

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Dereferences the instance untested, so ChannelMgr must exist before a download starts.
ChannelMgr& Statistics() {
    return *ChannelMgr::Instance();
}

// Both values take the same name and change together. The name is also the key the set is
// enciphered with, so it must match the file exactly.
void UseSet(const std::string& name) {
    AppConst::ConfigHash = name;
    AppConst::ConfigServerVersion = name;
}

// The held set stays the parser's when a new one cannot be had.
void KeepHeldSet() {
    const std::string held =
        LoginObsoleteConfig::SetName(LoginObsoleteConfig::ReadObsoleteConfigLocalUrl());
    // The name is checked before it becomes part of a path. When no stored set is found, the
    // AppConst values stay as they are.
    if (LoginWssConfig::IsSafeFileName(held) && IsFile(LoginObsoleteConfig::SetPath(held))) {
        UseSet(held);
    }
}

}  // namespace

// Takes the text after the last slash and removes ".json" wherever it stands: "cfg/ab12.json"
// gives "ab12". Other text stays, so "ab.json?v=2" gives "ab?v=2", and callers leave the verdict
// on such names to IsSafeFileName.
std::string LoginObsoleteConfig::SetName(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    std::string name(slash == std::string_view::npos ? url : url.substr(slash + 1));
    static constexpr std::string_view Json = ".json";
    // Searches from the start after each removal, because a removal can join a new match:
    // "x.js.jsonon" becomes "x.json" and then "x".
    for (std::size_t at = name.find(Json); at != std::string::npos; at = name.find(Json)) {
        name.erase(at, Json.size());
    }
    return name;
}

// Puts the name into the path unchecked, so callers test it with IsSafeFileName first.
std::string LoginObsoleteConfig::SetPath(std::string_view name) {
    return PathConst::ObsoleteConfigDir() + std::string(name) + ".bytes";
}

std::string LoginObsoleteConfig::ReadObsoleteConfigLocalUrl() {
    return PrefsUtil::ReadString(PrefsKeys::LoginCtrl_configLocalUrl);
}

void LoginObsoleteConfig::UpdateGameConfig(const Protocol::S2C_reg_login& reply,
                                           const QuorelCore::Action& complete) {
    const std::string* url = nullptr;
    if (reply.data && reply.data->game_settings_url) {
        // Points into the reply, which only has to live through this call: the address is copied
        // into configCurrUrl before a download needs it.
        url = &*reply.data->game_settings_url;
    }
    UpdateGameConfigFromUrl(url, complete);
}

void LoginObsoleteConfig::UpdateGameConfigFromUrl(const std::string* url,
                                                  const QuorelCore::Action& complete) {
    // Kept before any branch, because the completion may run within this call or later from the
    // download's callback.
    completeFunc = complete;
    if (url == nullptr) {
        LogUtil::Log("[LoginObsoleteConfig]Login to the server and cancel the offline login");
        RunComplete();
        return;
    }
    const std::string name = SetName(*url);
    // Only an encrypted address, and only a name that is a plain file name of ours.
    if (url->rfind("https://", 0) != 0 || !LoginWssConfig::IsSafeFileName(name)) {
        LogUtil::LogError("[LoginObsoleteConfig]Update Config Refused: " + *url);
        KeepHeldSet();
        RunComplete();
        return;
    }
    configCurrUrl = *url;
    configLocalUrl = ReadObsoleteConfigLocalUrl();
    // This version is used without looking for a file or downloading one.
    if (name == AppConst::ConfigInternalVersion) {
        UseSet(name);
        RunComplete();
        return;
    }
    // The whole address has to match, not just the name. With "a/v5.json" stored and "b/v5.json"
    // asked for, the file v5 exists but the set is downloaded again.
    if (configLocalUrl->empty() || *configLocalUrl != *url || !IsFile(SetPath(name))) {
        // The completion is left to the download's callback here.
        SendDownConfig();
        return;
    }
    UseSet(name);
    RunComplete();
}

void LoginObsoleteConfig::SendDownConfig() {
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::Http_RequestConfiging);
    // Counted before sending, so the first attempt reports 1.
    sendConfigUrlTimes += 1;
    const std::string url = configCurrUrl.value_or("");
    QuorelCore::HttpMgr::Instance()->Send(url, &LoginObsoleteConfig::OnDownUpdateConfig,
                                          DownloadTimeout);
    Statistics().SendStatisticEventWithParam("game_settings_url_request",
                                             std::to_string(sendConfigUrlTimes));
    // Both timed events start because the outcome is still open; the callback ends the one that
    // happened and deletes the other.
    Statistics().StartStatisticTimeEvent("game_settings_url_success");
    Statistics().StartStatisticTimeEvent("game_settings_url_fail");
    LogUtil::Log("[LoginObsoleteConfig]SendDownConfig: " + url);
}

void LoginObsoleteConfig::OnDownUpdateConfig(bool failed, const std::string& body) {
    if (failed) {
        Statistics().DeleteStatisticTimeEvent("game_settings_url_success");
        Statistics().EndStatisticTimeEvent("game_settings_url_fail", NoCeiling, true);
        // With a maximum of 3, failures at counts 1 and 2 send again, and the failure at 3 goes on
        // to the fallback.
        if (sendConfigUrlTimes < maxSendConfigUrlTimes) {
            SendDownConfig();
            return;
        }
        // With a network the login goes on with the held set instead of waiting, and one more
        // download is planned for later.
        if (QuorelCore::NetConst::IsNetAvailable()) {
            KeepHeldSet();
            RunComplete();
            if (QuorelCore::SimpleTimer* timer = QuorelCore::TimerUtil::Simple()) {
                timer->AddTimer(BackgroundDelay,
                                QuorelCore::Action::Of<&LoginObsoleteConfig::FetchInBackground>());
            }
        }
        LogUtil::Log("[LoginObsoleteConfig]Update Config Failed");
        return;
    }
    Statistics().EndStatisticTimeEvent("game_settings_url_success", NoCeiling, true);
    Statistics().DeleteStatisticTimeEvent("game_settings_url_fail");
    // A body that cannot be saved does not hold up the login: the held set is used and the
    // completion still runs.
    if (SaveObsoleteConfig(configCurrUrl.value_or(""), body)) {
        LogUtil::Log("[LoginObsoleteConfig]Update Config Succeed");
    } else {
        KeepHeldSet();
    }
    RunComplete();
}

void LoginObsoleteConfig::FetchInBackground() {
    // Reads the address when the timer fires, so an update begun in the meantime decides what is
    // fetched.
    if (configCurrUrl) {
        QuorelCore::HttpMgr::Instance()->Send(
            *configCurrUrl, &LoginObsoleteConfig::OnDownSaveConfig, BackgroundTimeout);
    }
}

// Neither tries again nor runs the completion, which has had its turn by now. A successful save
// still switches the AppConst names to the new set.
void LoginObsoleteConfig::OnDownSaveConfig(bool failed, const std::string& body) {
    if (!failed && SaveObsoleteConfig(configCurrUrl.value_or(""), body)) {
        LogUtil::Log("[LoginObsoleteConfig]Save Update Config Succeed");
    }
}

bool LoginObsoleteConfig::SaveObsoleteConfig(const std::string& url, const std::string& body) {
    const std::string name = SetName(url);
    if (!LoginWssConfig::IsSafeFileName(name)) {
        LogUtil::LogError("[LoginObsoleteConfig]Save Config Refused: " + url);
        return false;
    }
    const std::string path = SetPath(name);
    try {
        // The body is the set enciphered with the app's cipher; it must read before it is kept.
        const std::string text = QuorelCore::JsonEncryptUtil::DecryptString(path, body, name);
        // The limit applies to the deciphered text and is tested first, so an oversized set is not
        // parsed. JSON that is not an object is refused too.
        if (text.size() > LoginWssConfig::MaxSetBytes ||
            !QuorelCore::SerializeUtil::Parse(text).is_object()) {
            LogUtil::LogError("[LoginObsoleteConfig]Save Config Fail: the set does not read");
            return false;
        }
        QuorelCore::PathUtil::NoExistsCreateDir(PathConst::ObsoleteConfigDir());
        QuorelCore::JsonEncryptUtil::WriteInLocalFile(path, text, name);
    } catch (const std::exception& e) {
        LogUtil::LogError("[LoginObsoleteConfig]Save Config Fail: " + LogUtil::ExceptionText(e));
        return false;
    }
    // Other sets are removed only once the new file is written, so the failures above leave the
    // held set in place.
    LoginWssConfig::RemoveOtherFiles(PathConst::ObsoleteConfigDir(), path);
    UseSet(name);
    // The address is stored last, when its file exists, because later logins and KeepHeldSet find
    // the set through it.
    PrefsUtil::WriteString(PrefsKeys::LoginCtrl_configLocalUrl, url);
    return true;
}

bool LoginObsoleteConfig::IsExistObsoleteConfig() {
    return LoginWssConfig::HasStoredSet(PathConst::ObsoleteConfigDir(),
                                        PrefsKeys::LoginCtrl_configLocalUrl);
}

bool LoginObsoleteConfig::IsCanReadObsoleteConfig() {
    const std::string url = ReadObsoleteConfigLocalUrl();
    const std::string name = SetName(url);
    // The tests run in this order so that an unchecked name does not reach the file system.
    if (url.empty() || !LoginWssConfig::IsSafeFileName(name) || !IsFile(SetPath(name))) {
        return false;
    }
    try {
        std::ifstream file(SetPath(name), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        // Both readers take the set's name as the key, as the parser does.
        return QuorelCore::JsonEncryptUtil::ReadFormText<QuorelCore::Json>(SetPath(name), text,
                                                                           name)
            .has_value();
    } catch (const std::exception&) {
        return false;
    }
}

void LoginObsoleteConfig::RunComplete() {
    if (completeFunc) {
        // Runs a copy, because the completion may start another update that overwrites
        // completeFunc while it is still running.
        const QuorelCore::Action complete = completeFunc;
        complete();
    }
}

}  // namespace ProjectApp
