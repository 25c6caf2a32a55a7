#pragma once

namespace ProjectApp {

// The login's local folders and caches. So far the installed-version check; the cached login
// reply, preferences, game data and operation configuration come with the server session.
// Main thread only.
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
};

}  // namespace ProjectApp
