/*
 * Keeps the game configuration set that arrives in the login reply. Before login, the stored hash
 * and its file decide what the request says is held; after login, a carried set is inflated,
 * checked and written, and only then do the old files go and the parser's values and the stored
 * hash change. That order is the rule to keep: the parser's path, hash and version and the
 * preference all describe one file, so they follow a successful write and never lead it. The
 * folder and preference checks are shared helpers that take their folder and key as arguments.
 */
#include "net/LoginWssConfig.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "core/app/AppConst.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "data/config/PathConst.h"
#include "presentation/resources/PathUtil.h"
#include "util/codec/ZlibHelper.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::AppConst;
using QuorelCore::PathConst;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

namespace {

// A missing path or a file system error counts as no file.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Null means the file could not be opened; an empty file gives an empty string. Binary mode keeps
// the bytes exactly as they were written.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// An unreadable file, an exception while deciphering and a result without a value all give false,
// so a damaged file is treated like a set that is not held.
bool Deciphers(const std::string& path, const std::string& key) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) {
        return false;
    }
    try {
        return QuorelCore::JsonEncryptUtil::ReadFormText<QuorelCore::Json>(path, *text, key)
            .has_value();
    } catch (const std::exception&) {
        return false;
    }
}

// These three values must change together. For the hash "ab12" the version becomes "Wab12" and the
// path ends in "Wab12.bytes".
void PointParserAt(const std::string& hash) {
    PathConst::WssGameConfigPath = LoginWssConfig::SetPath(hash);
    AppConst::ConfigHash = hash;
    AppConst::ConfigServerVersion = LoginWssConfig::SetName(hash);
}

// The set's JSON text, or null (logged) when it does not decode, inflate or parse.
std::optional<std::string> InflateSet(std::string_view zip) {
    try {
        std::optional<std::string> text = QuorelCore::ZlibHelper::DecompressString(zip);
        if (!text || text->empty()) {
            LogUtil::LogError("[LoginWssConfig]Update WssGameConfig Fail: the set is empty");
            return std::nullopt;
        }
        // The limit applies to the inflated text and is inclusive: 16777216 bytes pass, one more
        // is refused.
        if (text->size() > LoginWssConfig::MaxSetBytes) {
            LogUtil::LogError("[LoginWssConfig]Update WssGameConfig Fail: the set is too large");
            return std::nullopt;
        }
        // Valid JSON is not enough: an array or a bare number is refused too. The parsed value is
        // dropped, and the text goes on unchanged to be written.
        if (!QuorelCore::SerializeUtil::Parse(*text).is_object()) {
            LogUtil::LogError(
                "[LoginWssConfig]Update WssGameConfig Fail: the set is not an object");
            return std::nullopt;
        }
        return text;
    } catch (const std::exception& e) {
        LogUtil::LogError("[LoginWssConfig]Update WssGameConfig Fail: " +
                          LogUtil::ExceptionText(e));
        return std::nullopt;
    }
}

}  // namespace

std::string LoginWssConfig::SetName(std::string_view hash) {
    return PathConst::WssGameConfigFilePrefix + std::string(hash);
}

std::string LoginWssConfig::SetPath(std::string_view hash) {
    return PathConst::WssConfigDir() + SetName(hash) + ".bytes";
}

// No slash, backslash or colon passes, so a name cannot lead out of the folder it is joined to.
// Callers here pass the name with its prefix, which leaves 63 characters for the hash itself.
bool LoginWssConfig::IsSafeFileName(std::string_view name) {
    // "." and ".." consist of allowed characters, so the loop below would let them through.
    if (name.empty() || name.size() > 64 || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // Plain ranges keep the result independent of the locale and refuse bytes outside ASCII.
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '.' && c != '-') {
            return false;
        }
    }
    return true;
}

// `keep` must be spelled from the same base as `folder`, because the comparison is purely lexical:
// a relative and an absolute form of one file would differ, and the file would be deleted.
// Subfolders go as well, and a deletion that fails is passed over.
void LoginWssConfig::RemoveOtherFiles(const std::string& folder, const std::string& keep) {
    std::error_code error;
    const std::filesystem::path kept = std::filesystem::path(keep).lexically_normal();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().lexically_normal() != kept) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
}

void LoginWssConfig::ReadLocalWssGameConfig(Protocol::C2S_reg_login_data& request) {
    if (!PrefsUtil::HasKey(PrefsKeys::LoginCtrl_wssGameConfigLocalHash)) {
        return;
    }
    const std::string hash = PrefsUtil::ReadString(PrefsKeys::LoginCtrl_wssGameConfigLocalHash);
    // The empty hash needs its own test, since the prefix makes its file name non-empty.
    if (hash.empty() || !IsSafeFileName(SetName(hash))) {
        return;
    }
    const std::string path = SetPath(hash);
    // The path is set before the file is looked for, while the hash and version change only if it
    // exists.
    PathConst::WssGameConfigPath = path;
    if (!IsFile(path)) {
        return;
    }
    // Set even when the file does not decipher below, so that the parser looks for this file.
    AppConst::ConfigHash = hash;
    AppConst::ConfigServerVersion = SetName(hash);
    // The hash is sent only for a file that deciphers, so a damaged set is not reported as held;
    // otherwise the request keeps what the caller put there.
    if (Deciphers(path, hash) && request.game_settings_info) {
        request.game_settings_info->hash = hash;
    }
}

void LoginWssConfig::UpdateWssGameConfig(const Protocol::S2C_reg_login& reply,
                                         const QuorelCore::Action& complete) {
    const Protocol::GameSettingsInfo* info =
        reply.data ? reply.data->game_settings_info.get() : nullptr;
    if (info == nullptr) {
        LogUtil::Log("[LoginWssConfig]Login to the server and cancel the offline login");
    } else {
        LogUtil::LogFormat("[LoginWssConfig]WssGameConfig Curr_Ver:{0} | Latest_Ver:{1}",
                           info->cur_ver, info->latest_ver);
        // A missing and an empty `zip` are treated alike, and passing this test also proves that
        // the optional holds a value to dereference below.
        if (!info->zip.value_or("").empty()) {
            // A set that cannot be kept leaves the held one: the login completes either way.
            SaveLocalWssGameConfig(info->hash.value_or(""), *info->zip);
        }
    }
    if (complete) {
        complete();
    }
}

bool LoginWssConfig::SaveLocalWssGameConfig(const std::string& hash, std::string_view zip) {
    if (!IsSafeFileName(SetName(hash))) {
        LogUtil::LogError("[LoginWssConfig]Update WssGameConfig Fail: the set's name is refused");
        return false;
    }
    // The whole text is checked in memory before the disk is touched.
    const std::optional<std::string> text = InflateSet(zip);
    if (!text) {
        return false;
    }
    const std::string path = SetPath(hash);
    try {
        QuorelCore::PathUtil::NoExistsCreateDir(PathConst::WssConfigDir());
        QuorelCore::JsonEncryptUtil::WriteInLocalFile(path, *text, hash);
    } catch (const std::exception& e) {
        LogUtil::LogError("[LoginWssConfig]Update WssGameConfig Fail: " +
                          LogUtil::ExceptionText(e));
        return false;
    }
    // The folder holds one set: the old one goes only now that the new one is whole.
    RemoveOtherFiles(PathConst::WssConfigDir(), path);
    // From here on nothing returns false: the preference is written last, so it does not name a
    // set whose writing failed.
    PointParserAt(hash);
    PrefsUtil::WriteString(PrefsKeys::LoginCtrl_wssGameConfigLocalHash, hash);
    LogUtil::Log("[LoginWssConfig]Update WssGameConfig Succeed: " + SetName(hash));
    return true;
}

bool LoginWssConfig::IsExistWssConfig() {
    return HasStoredSet(PathConst::WssConfigDir(), PrefsKeys::LoginCtrl_wssGameConfigLocalHash);
}

// Looks only for the presence of some regular file; neither its name nor its content is compared
// with the stored hash. Subfolders do not count.
bool LoginWssConfig::HasStoredSet(const std::string& folder, const char* key) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) || !PrefsUtil::HasKey(key)) {
        return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            return true;
        }
    }
    return false;
}

// Reads and deciphers the whole file on each call, and leaves the parser's values as they are.
bool LoginWssConfig::IsCanReadWssConfig() {
    const std::string hash = PrefsUtil::ReadString(PrefsKeys::LoginCtrl_wssGameConfigLocalHash);
    if (hash.empty() || !IsSafeFileName(SetName(hash))) {
        return false;
    }
    return Deciphers(SetPath(hash), hash);
}

}  // namespace ProjectApp
