#pragma once

#include <filesystem>
#include <memory>

#include "data/player/GameData.h"

namespace ProjectApp {

// What the login keeps on the device between runs. So far the installed-version
// check of its folders and the local copy of the game-data document:
// "Data/Cache/CacheLocalGameData.bytes" under the app's data folder, enciphered
// JSON of the whole document. Main thread only.
class LoginLocalCache {
  public:
    // Makes the folders, then compares the running app's version name and code with the stored
    // ones; after a change every folder is emptied and made again. The first start on a device
    // stores the version and finds no change.
    static void CheckApkInstall();
    // Creates each missing folder: data, logs, configuration, cache, operation configuration,
    // secure-URL configuration, downloaded configuration.
    static void CheckAppDir();
    // Deletes and re-creates each folder, innermost first.
    static void ClearAppDir();

    static std::filesystem::path CacheDir();
    static std::filesystem::path CacheLocalGameDataPath();

    static bool IsExistLocalGameDataCache();
    // Null when the file is missing or cannot be read. A file that does not
    // decipher or parse is not trusted: it is logged and deleted, so that a
    // damaged copy never stands in for the player's data.
    static std::shared_ptr<Data::GameData> ReadLocalGameDataCache();
    // Replaces the file; a failure to write is logged.
    static void SaveLocalGameDataCache(const Data::GameData& gameData);
};

}  // namespace ProjectApp
