/*
 * Keeps typed preferences in the engine's one shared store, which knows ints and strings here: a
 * bool becomes an int and an object becomes text. A key must therefore be read with the method
 * that matches its write. Writes reach the store before they are logged.
 */
#include "core/prefs/PrefsUtil.h"

#include <array>

#include "core/prefs/PrefsKeys.h"
#include "engine/storage/PrefsStore.h"

namespace QuorelCore {

namespace {

// False has its own nonzero mark, so a stored false differs from the 0 that ReadBool passes as the
// fallback.
constexpr int32_t StoredTrue = 1;
constexpr int32_t StoredFalse = 2;

// Values that identify the player or device, locate cached configuration, or
// record purchases stay out of the log.
constexpr std::array MaskedKeys{
    PrefsKeys::LoginCtrl_localUid,
    PrefsKeys::LoginCtrl_operationConfigLocalHash,
    PrefsKeys::LoginCtrl_wssGameConfigLocalHash,
    PrefsKeys::LoginCtrl_configLocalUrl,
    PrefsKeys::Channel_newAidTest,
    PrefsKeys::IAPCtrl_shippedGoodList,
};

}  // namespace

Engine::PrefsStore& PrefsUtil::Store() {
    return Engine::PrefsStore::Shared();
}

bool PrefsUtil::IsMaskedKey(std::string_view key) {
    for (std::string_view masked : MaskedKeys) {
        if (key == masked) {
            return true;
        }
    }
    return false;
}

void PrefsUtil::WriteInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
    LogAccess("[PrefsUtil WriteInt]Key: {0}\n{1}", key, value);
}

void PrefsUtil::WriteBool(std::string_view key, bool value) {
    Store().SetInt(key, value ? StoredTrue : StoredFalse);
    LogAccess("[PrefsUtil WriteBool]Key: {0}\n{1}", key, value);
}

void PrefsUtil::WriteString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    LogAccess("[PrefsUtil WriteString]Key: {0}\n{1}", key, value);
}

void PrefsUtil::WriteObjectText(std::string_view key, const std::string& text) {
    Store().SetString(key, text);
    LogAccess("[PrefsUtil WriteObject]Key: {0}\n{1}", key, text);
}

int32_t PrefsUtil::ReadInt(std::string_view key, int32_t defaultValue) {
    const int32_t value = Store().GetInt(key, defaultValue);
    LogAccess("[PrefsUtil ReadInt]Key: {0}\n{1}", key, value);
    return value;
}

// An absent key gives defaultValue without a log line. Once the key exists the default no longer
// matters: 1 gives true, while 2, 0 or 7 gives false.
bool PrefsUtil::ReadBool(std::string_view key, bool defaultValue) {
    if (!Store().HasKey(key)) {
        return defaultValue;
    }
    const int32_t value = Store().GetInt(key, 0);
    LogAccess("[PrefsUtil ReadBool]Key: {0}\n{1}", key, value);
    return value == StoredTrue;
}

std::string PrefsUtil::ReadString(std::string_view key) {
    std::string value = Store().GetString(key, "");
    LogAccess("[PrefsUtil ReadString]Key: {0}\n{1}", key, value);
    return value;
}

// Empty text counts as no object, so after WriteObjectText(key, "") HasKey can be true while this
// returns nullopt. Callers need to handle just that one empty result.
std::optional<std::string> PrefsUtil::ReadObjectText(std::string_view key) {
    if (!Store().HasKey(key)) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Not Has Key", key);
        return std::nullopt;
    }
    std::string text = Store().GetString(key, "");
    if (text.empty()) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Data Is Null", key);
        return std::nullopt;
    }
    LogAccess("[PrefsUtil ReadObject]Key: {0}\n{1}", key, text);
    return text;
}

bool PrefsUtil::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

// Deleting an absent key does nothing, so callers need not check first.
void PrefsUtil::DeleteKey(std::string_view key) {
    if (Store().HasKey(key)) {
        Store().DeleteKey(key);
    }
}

void PrefsUtil::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace QuorelCore
