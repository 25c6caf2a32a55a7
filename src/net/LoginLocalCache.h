#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/player/GameData.h"
#include "data/player/Preferences.h"
#include "net/Cache_S2C_reg_login.h"
#include "net/protocol/C2S_reg_login.h"
#include "net/protocol/Conf.h"
#include "net/protocol/S2C_reg_login.h"

namespace ProjectApp {

// What the login keeps on the device between runs: the installed-version check of its folders,
// the player's local uid, the operation configuration of the last login reply with its hash, and
// the cache files of whole documents under "Data/Cache/" (the
// server's and the local preferences, the local game data), each enciphered JSON. Main thread
// only.
class LoginLocalCache {
  public:
    // Makes the folders, then compares the running app's version name and code with the stored
    // ones; after a change every folder is emptied and made again. The first start on a device
    // stores the version and finds no change.
    static void CheckApkInstall();
    // Creates each missing folder: data, logs, configuration, cache, operation configuration,
    // secure-URL configuration, downloaded configuration.
    static void CheckAppDir();
    // Deletes and re-creates each folder, innermost first; nothing when the persistent data
    // folder is not the game's own (the root, the home folder), with an error line.
    static void ClearAppDir();

    // Stores the uid enciphered under "LoginCtrl_localUid" unless one is stored already: the
    // first login on the device keeps its uid for good.
    static void SetLocalUid(std::string_view uid);
    // The stored uid; null when none is stored, and (with an error line) when the stored text
    // does not decipher, so that the login goes out as a new device's rather than not at all.
    static std::optional<std::string> GetLocalUid();

    // The operation configuration last read while a login request was built; null until then.
    static inline std::shared_ptr<Protocol::Conf> CacheOperationConfig;
    // Puts the cached configuration's hash into the request when its file reads with that hash.
    static void ReadOperationConfigLocalCache(Protocol::C2S_reg_login_data& request);
    // After a successful reply: caches its conf, or fills a missing conf from the cache.
    static void SetOperationConfigLocalCache(Protocol::S2C_reg_login& reply);
    // Writes the conf enciphered with the reply's conf_hash, then the hash key.
    static void SaveOperationConfigLocalCache(const Protocol::S2C_reg_login& reply);
    // The file exists and the hash key holds a text.
    static bool IsExistOperationConfigLocalCache();
    static bool IsCanReadOperationConfigLocalCache();

    // The last login reply, kept for an offline login (weak-network builds).
    static Cache_S2C_reg_login GetS2CLoginMsgLocalCache(const Protocol::S2C_reg_login& reply);
    static void SaveS2CLoginMsgLocalCache(const Protocol::S2C_reg_login& reply);
    static std::shared_ptr<Protocol::S2C_reg_login> ReadS2CLoginMsgLocalCache();
    static bool IsExistS2CLoginMsgLocalCache();
    static bool IsCanReadS2CLoginMsgLocalCache();

    static std::filesystem::path CacheDir();
    static std::filesystem::path CacheLocalGameDataPath();

    static bool IsExistLocalGameDataCache();
    // Null when the file is missing; a file that does not read, decipher or
    // parse is an error line and null, and stays for the next save to replace.
    static std::shared_ptr<Data::GameData> ReadLocalGameDataCache();
    // Replaces the file through a temporary file and a rename, so that a cut
    // write never leaves half a document; a failure is logged, the old file stays.
    static void SaveLocalGameDataCache(const Data::GameData& gameData);

    // The preferences document as the server last accepted it, and the whole local one. Save
    // replaces the file (a failure is logged, the old file stays); Read gives null when the file
    // is missing, and when it does not read, decipher or parse (with an error line, the file
    // kept); IsCanRead is whether it deciphers into a document.
    static void SaveServerPreferencesCache(const Data::Preferences& preferences);
    static std::shared_ptr<Data::Preferences> ReadServerPreferencesCache();
    static bool IsExistServerPreferencesCache();
    static bool IsCanReadServerPreferencesCache();
    static void SaveLocalPreferencesCache(const Data::Preferences& preferences);
    static std::shared_ptr<Data::Preferences> ReadLocalPreferencesCache();
    static bool IsExistLocalPreferencesCache();
    static bool IsCanReadLocalPreferencesCache();
    static bool IsCanReadLocalGameDataCache();
};

}  // namespace ProjectApp
