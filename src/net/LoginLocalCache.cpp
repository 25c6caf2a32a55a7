/*
 * Keeps the login's documents, the uid and the operation configuration on the device, partly as
 * files and partly as preference keys, and empties the folders when the installed version changes.
 * Whole documents go through SaveDocument and ReadDocument, which turn exceptions into log lines,
 * so that a damaged cache does not stop a login. The operation configuration works across a
 * request and its reply: ReadOperationConfigLocalCache holds the cached conf and sends its hash,
 * and SetOperationConfigLocalCache then saves a conf the reply brings or puts the held one into a
 * reply without one. The read therefore has to come first.
 */
#include "net/LoginLocalCache.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "data/config/PathConst.h"
#include "engine/app/Application.h"
#include "engine/app/DataFolderGuard.h"
#include "native/Channel.h"
#include "presentation/resources/PathUtil.h"
#include "util/codec/AESEncryptUtil.h"
#include "util/codec/Base64EncodeUtil.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// Reads in binary mode, so that the enciphered bytes arrive unchanged. It throws when the file
// does not open, so callers keep it inside a try block.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing. A folder of that name is false as well.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

template <class T>
void SaveDocument(const std::string& path, const T& document) {
    // One try covers the folder, the serializing and the write. The caller gets no result, so a
    // failed save shows only in the log.
    try {
        // Makes the parent folders first, so that a save does not depend on CheckAppDir having
        // run; folders that exist already are no error.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        QuorelCore::JsonEncryptUtil::WriteInLocalFile(
            path, QuorelCore::SerializeUtil::ToJson(document), {});
    } catch (const std::exception& e) {
        LogUtil::LogError(LogUtil::ExceptionText(e));
    }
}

// Null for a missing file; a file that does not read, decipher or parse is an error line and
// null, and stays where it is.
template <class T>
std::shared_ptr<T> ReadDocument(const std::string& path, std::string_view failText) {
    // A missing file is normal before the first save, so it returns without an error line. Testing
    // it here also keeps ReadText from throwing for it.
    if (!IsFile(path)) {
        return nullptr;
    }
    try {
        // Failure comes back in two ways, as an empty optional or as an exception, and both end in
        // the same log text and null.
        std::optional<T> document =
            QuorelCore::JsonEncryptUtil::ReadFormLocalFile<T>(path, ReadText(path));
        if (!document) {
            LogUtil::LogError(failText);
            return nullptr;
        }
        return std::make_shared<T>(std::move(*document));
    } catch (const std::exception&) {
        LogUtil::LogError(failText);
        return nullptr;
    }
}

// Whether the file deciphers into a record; a file that does not is false, never a throw, so
// that the offline tests can ask about any file on the device.
template <class T>
bool CanReadDocument(const std::string& path) {
    if (!IsFile(path)) {
        return false;
    }
    try {
        // Does the whole work of a read and drops the document, so it costs as much as
        // ReadDocument. Use it for a yes or no, not as a cheap test before reading.
        return QuorelCore::JsonEncryptUtil::ReadFormLocalFile<T>(path, ReadText(path)).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

using QuorelCore::PathConst;
using QuorelCore::PathUtil;
using QuorelCore::PrefsKeys;
using QuorelCore::PrefsUtil;

// The path is built from the engine's persistent data folder at each call and nothing is created
// here.
std::filesystem::path LoginLocalCache::CacheDir() {
    return Engine::Application::PersistentDataPath() / "Data" / "Cache";
}

std::filesystem::path LoginLocalCache::CacheLocalGameDataPath() {
    return CacheDir() / "CacheLocalGameData.bytes";
}

bool LoginLocalCache::IsExistLocalGameDataCache() {
    std::error_code error;
    return std::filesystem::is_regular_file(CacheLocalGameDataPath(), error);
}

std::shared_ptr<Data::GameData> LoginLocalCache::ReadLocalGameDataCache() {
    return ReadDocument<Data::GameData>(CacheLocalGameDataPath().string(),
                                        "[LoginLocalData]ReadLocalGameDataCache Fail!");
}

void LoginLocalCache::SaveLocalGameDataCache(const Data::GameData& gameData) {
    SaveDocument(CacheLocalGameDataPath().string(), gameData);
}

void LoginLocalCache::SetLocalUid(std::string_view uid) {
    // The test is on the key alone, not on whether its text still deciphers.
    if (PrefsUtil::HasKey(PrefsKeys::LoginCtrl_localUid)) {
        return;
    }
    // The cipher's output goes through Base64 because the preference holds text. GetLocalUid
    // undoes the two steps in the opposite order, so a change here needs the same change there.
    PrefsUtil::WriteString(
        PrefsKeys::LoginCtrl_localUid,
        QuorelCore::Base64EncodeUtil::Base64EncodeString(QuorelCore::AESEncryptUtil::Encrypt(uid)));
    // The uid identifies the player: the log names only that one was stored.
    LogUtil::LogFormat("[LoginLocalData]SetLocalUid:{0}", PrefsUtil::MaskText);
}

std::optional<std::string> LoginLocalCache::GetLocalUid() {
    LogUtil::Log("[LoginLocalData]GetLocal");
    if (!PrefsUtil::HasKey(PrefsKeys::LoginCtrl_localUid)) {
        return std::nullopt;
    }
    // An exception from decoding or deciphering is swallowed on purpose: it falls through to the
    // same error line and empty result as a uid that deciphers to nothing.
    try {
        std::string uid =
            QuorelCore::AESEncryptUtil::Decrypt(QuorelCore::Base64EncodeUtil::Base64DecodeBytes(
                PrefsUtil::ReadString(PrefsKeys::LoginCtrl_localUid)));
        if (!uid.empty()) {
            return uid;
        }
    } catch (const std::exception&) {
    }
    LogUtil::LogError("[LoginLocalData]GetLocalUid Fail: the stored uid does not read");
    return std::nullopt;
}

// Both halves are needed, because the file is enciphered with the hash kept under the key. The
// file is tested first, and the preference is read only when its key exists.
bool LoginLocalCache::IsExistOperationConfigLocalCache() {
    return IsFile(PathConst::CacheOperationConfigPath()) &&
           PrefsUtil::HasKey(PrefsKeys::LoginCtrl_operationConfigLocalHash) &&
           !PrefsUtil::ReadString(PrefsKeys::LoginCtrl_operationConfigLocalHash).empty();
}

// Tries the file with the stored hash but leaves CacheOperationConfig alone, so asking does not
// change what a later reply is filled with.
bool LoginLocalCache::IsCanReadOperationConfigLocalCache() {
    const std::string path = PathConst::CacheOperationConfigPath();
    if (!IsExistOperationConfigLocalCache()) {
        return false;
    }
    try {
        return QuorelCore::JsonEncryptUtil::ReadFormText<Protocol::Conf>(
                   path, ReadText(path),
                   PrefsUtil::ReadString(PrefsKeys::LoginCtrl_operationConfigLocalHash))
            .has_value();
    } catch (const std::exception&) {
        return false;
    }
}

void LoginLocalCache::ReadOperationConfigLocalCache(Protocol::C2S_reg_login_data& request) {
    // Without a usable pair of file and hash the request's conf_hash is left as the caller set it.
    if (!IsExistOperationConfigLocalCache()) {
        return;
    }
    const std::string hash = PrefsUtil::ReadString(PrefsKeys::LoginCtrl_operationConfigLocalHash);
    const std::string path = PathConst::CacheOperationConfigPath();
    try {
        std::optional<Protocol::Conf> conf =
            QuorelCore::JsonEncryptUtil::ReadFormText<Protocol::Conf>(path, ReadText(path), hash);
        if (!conf) {
            // Drops a conf held from an earlier request, since the file no longer gives one that
            // matches the stored hash.
            CacheOperationConfig = nullptr;
            return;
        }
        // The hash goes into the request only after the conf has been read and held. Sent earlier,
        // it could tell the server that the device has a configuration it cannot supply.
        CacheOperationConfig = std::make_shared<Protocol::Conf>(std::move(*conf));
        request.conf_hash = hash;
    } catch (const std::exception& e) {
        // The request goes without the hash: the server sends the configuration again.
        LogUtil::LogError("[LoginLocalData]ReadOperationConfigLocalCache Fail: " +
                          LogUtil::ExceptionText(e));
    }
}

void LoginLocalCache::SetOperationConfigLocalCache(Protocol::S2C_reg_login& reply) {
    if (!reply.data) {
        return;
    }
    // A conf in the reply wins over the cache. Saving it does not change CacheOperationConfig; the
    // next request that is built reads the new file.
    if (reply.data->conf) {
        SaveOperationConfigLocalCache(reply);
        return;
    }
    // The reply and the cache now share one Conf object, so a change through either shows in both.
    // The pointer may be null when nothing was read, and the caller has to allow for that.
    reply.data->conf = CacheOperationConfig;
}

// Needs reply.data and its conf to be set, as both are dereferenced untested;
// SetOperationConfigLocalCache checks them before calling.
void LoginLocalCache::SaveOperationConfigLocalCache(const Protocol::S2C_reg_login& reply) {
    const std::string hash = reply.data->conf_hash.value_or("");
    try {
        QuorelCore::PathUtil::NoExistsCreateDir(PathConst::OperationConfigDir());
        QuorelCore::JsonEncryptUtil::WriteInLocalFile(
            PathConst::CacheOperationConfigPath(),
            QuorelCore::SerializeUtil::ToJson(*reply.data->conf), hash);
    } catch (const std::exception& e) {
        LogUtil::LogError("[LoginLocalData]Update OperationConfig Fail: " +
                          LogUtil::ExceptionText(e));
        // Leaves before the hash is stored, so that the key does not announce a conf that was not
        // written.
        return;
    }
    // The hash follows the file. If the run ends between the two, the old hash does not match the
    // new file, and the next login gets the configuration from the server again.
    PrefsUtil::WriteString(PrefsKeys::LoginCtrl_operationConfigLocalHash, hash);
    LogUtil::Log("[LoginLocalData]Update OperationConfig Succeed");
}

// Copies field by field into the cache type, so a new reply field reaches an offline login only
// when it is added here too. The fields conf, conf_hash and game_settings_url are not copied; the
// conf has its own file.
Cache_S2C_reg_login LoginLocalCache::GetS2CLoginMsgLocalCache(
    const Protocol::S2C_reg_login& reply) {
    Cache_S2C_reg_login cache;
    cache.type = reply.type;
    cache.err = reply.err;
    cache.json = reply.json;
    // A reply without data still keeps its type, err and json, and the cache's data stays null.
    if (!reply.data) {
        return cache;
    }
    const Protocol::S2C_reg_login_data& in = *reply.data;
    auto data = std::make_shared<Cache_S2C_reg_login_data>();
    data->must_delay = in.must_delay;
    data->uid = in.uid;
    data->login_cnt = in.login_cnt;
    data->login_days = in.login_days;
    data->ip_country = in.ip_country;
    data->country = in.country;
    data->rc = in.rc;
    data->rating_ui = in.rating_ui;
    data->update = in.update;
    data->ui = in.ui;
    data->unlock_game = in.unlock_game;
    data->invite_code = in.invite_code;
    data->now = in.now;
    data->reg_time = in.reg_time;
    data->basic = in.basic;
    data->personal = in.personal;
    data->gifts_credit_exchange_rate = in.gifts_credit_exchange_rate;
    data->tz = in.tz;
    data->need_app_list = in.need_app_list;
    data->invite_wakeup = in.invite_wakeup;
    data->extra_fields = in.extra_fields;
    cache.data = std::move(data);
    return cache;
}

void LoginLocalCache::SaveS2CLoginMsgLocalCache(const Protocol::S2C_reg_login& reply) {
    SaveDocument(PathConst::CacheS2CLoginMsgPath(), GetS2CLoginMsgLocalCache(reply));
    LogUtil::Log("[LoginLocalData]Update SaveS2CLoginMsgLocalCache");
}

// The file was written from Cache_S2C_reg_login but is read as S2C_reg_login, so the JSON forms of
// the two types must stay in step.
std::shared_ptr<Protocol::S2C_reg_login> LoginLocalCache::ReadS2CLoginMsgLocalCache() {
    return ReadDocument<Protocol::S2C_reg_login>(PathConst::CacheS2CLoginMsgPath(),
                                                 "[LoginLocalData]ReadS2CLoginMsgLocalCache Fail!");
}

bool LoginLocalCache::IsExistS2CLoginMsgLocalCache() {
    return IsFile(PathConst::CacheS2CLoginMsgPath());
}

bool LoginLocalCache::IsCanReadS2CLoginMsgLocalCache() {
    return CanReadDocument<Protocol::S2C_reg_login>(PathConst::CacheS2CLoginMsgPath());
}

void LoginLocalCache::SaveServerPreferencesCache(const Data::Preferences& preferences) {
    SaveDocument(PathConst::CacheServerPreferencesPath(), preferences);
}

std::shared_ptr<Data::Preferences> LoginLocalCache::ReadServerPreferencesCache() {
    return ReadDocument<Data::Preferences>(PathConst::CacheServerPreferencesPath(),
                                           "[LoginLocalData]ReadServerPreferencesCache Fail!");
}

bool LoginLocalCache::IsExistServerPreferencesCache() {
    return IsFile(PathConst::CacheServerPreferencesPath());
}

bool LoginLocalCache::IsCanReadServerPreferencesCache() {
    return CanReadDocument<Data::Preferences>(PathConst::CacheServerPreferencesPath());
}

// The local document has a file of its own, so saving it leaves the copy the server last accepted
// untouched.
void LoginLocalCache::SaveLocalPreferencesCache(const Data::Preferences& preferences) {
    SaveDocument(PathConst::CacheLocalPreferencesPath(), preferences);
}

std::shared_ptr<Data::Preferences> LoginLocalCache::ReadLocalPreferencesCache() {
    return ReadDocument<Data::Preferences>(PathConst::CacheLocalPreferencesPath(),
                                           "[LoginLocalData]ReadLocalPreferencesCache Fail!");
}

bool LoginLocalCache::IsExistLocalPreferencesCache() {
    return IsFile(PathConst::CacheLocalPreferencesPath());
}

bool LoginLocalCache::IsCanReadLocalPreferencesCache() {
    return CanReadDocument<Data::Preferences>(PathConst::CacheLocalPreferencesPath());
}

bool LoginLocalCache::IsCanReadLocalGameDataCache() {
    return CanReadDocument<Data::GameData>(CacheLocalGameDataPath().string());
}

// ClearAppDir names the same seven folders in another order; a new folder belongs in both lists.
void LoginLocalCache::CheckAppDir() {
    for (const std::string& dir :
         {PathConst::DataDir(), PathConst::LogDir(), PathConst::ConfigDir(), PathConst::CacheDir(),
          PathConst::OperationConfigDir(), PathConst::WssConfigDir(),
          PathConst::ObsoleteConfigDir()}) {
        PathUtil::NoExistsCreateDir(dir);
    }
}

void LoginLocalCache::ClearAppDir() {
    // The folders are emptied with all they hold: never inside a folder that is not the game's.
    const std::string refusal =
        Engine::DataFolderGuard::Refusal(Engine::Application::PersistentDataPath());
    // The guard answers with the reason for refusing, and an empty text means the folders may be
    // emptied. The test comes before the first deletion, so a refusal leaves them all as they
    // were.
    if (!refusal.empty()) {
        LogUtil::LogError("[LoginLocalData]ClearAppDir refused: " + refusal);
        return;
    }
    for (const std::string& dir :
         {PathConst::OperationConfigDir(), PathConst::WssConfigDir(),
          PathConst::ObsoleteConfigDir(), PathConst::ConfigDir(), PathConst::CacheDir(),
          PathConst::DataDir(), PathConst::LogDir()}) {
        PathUtil::ClearDir(dir);
    }
}

void LoginLocalCache::CheckApkInstall() {
    // Runs before the channel test, so the folders exist even when there is no channel to ask for
    // a version.
    CheckAppDir();
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    if (channel == nullptr) {
        return;
    }
    const std::string verName = channel->ver();
    const int32_t verCode = channel->ver_code();
    // Storing the running version under a missing key makes the comparison below find no change.
    // On a first start with code 12, 12 is stored and read back, and nothing is cleared. A later
    // start with 13 finds 12, stores 13 and clears.
    if (!PrefsUtil::HasKey(PrefsKeys::LoginCtrl_beforeVerName)) {
        PrefsUtil::WriteString(PrefsKeys::LoginCtrl_beforeVerName, verName);
    }
    // Name and code are filled in separately, so a device that has only one of the keys gets the
    // other without a clearing.
    if (!PrefsUtil::HasKey(PrefsKeys::LoginCtrl_beforeVerCode)) {
        PrefsUtil::WriteInt(PrefsKeys::LoginCtrl_beforeVerCode, verCode);
    }
    const std::string beforeName = PrefsUtil::ReadString(PrefsKeys::LoginCtrl_beforeVerName);
    const int32_t beforeCode = PrefsUtil::ReadInt(PrefsKeys::LoginCtrl_beforeVerCode, 0);
    const bool nameChanged = verName != beforeName;
    const bool codeChanged = verCode != beforeCode;
    // The new values are stored before the folders are emptied, so the next start of the same
    // version compares equal and does not clear again.
    if (nameChanged) {
        PrefsUtil::WriteString(PrefsKeys::LoginCtrl_beforeVerName, verName);
    }
    if (codeChanged) {
        PrefsUtil::WriteInt(PrefsKeys::LoginCtrl_beforeVerCode, verCode);
    }
    // Either difference is enough, and its direction does not matter: a lower version clears the
    // folders just as a higher one does.
    if (nameChanged || codeChanged) {
        ClearAppDir();
        // Emptying an outer folder can take folders inside it along, so the whole list is made
        // again afterwards.
        CheckAppDir();
    }
}

}  // namespace ProjectApp
