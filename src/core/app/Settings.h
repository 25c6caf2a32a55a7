#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ProjectApp {

// The values of the settings document: the secrets and addresses of this
// build. Everything is empty when no valid document was read.
struct SettingsValues {
    std::string AESKey;
    std::string AESIVector;
    std::vector<std::string> WebSocketUrls;
    // The certificate authority the server channel trusts for its "wss://"
    // addresses; a relative path in the document is taken from the
    // document's own folder.
    std::filesystem::path WebSocketCAFile;
    // "ws://" and "http://" addresses of hosts other than loopback are refused
    // unless this is set.
    bool AllowCleartextServer = false;
    std::string Domain;
    std::string CrashReportAppIDForAndroid;
    std::string CrashReportAppIDForiOS;
    // The operators' contact address and phone number, shown and copied by the contact window
    // (optional; empty when absent).
    std::string ContactEmail;
    std::string ContactPhone;
    // The placeholder address of the gift-card redeem requests (optional; empty when absent).
    std::string RedeemEmail;
};

// The build's settings document, "Preset/Settings.json" in the resource
// folder, unless another is named: by the app's "--settings <path>" option
// (Load(path)) or by the environment variable BRIXEL_SETTINGS. A missing or
// malformed document is reported on one error line and leaves every value
// empty. The key and vector are never written to the log. Main thread.
class Settings {
  public:
    static constexpr const char* EnvironmentVariable = "BRIXEL_SETTINGS";

    // The values, read on first use by Load() when nothing was loaded yet.
    static const SettingsValues& Current();

    // Reads the document BRIXEL_SETTINGS names, else the default document.
    static bool Load();
    // Reads this document (the app's "--settings" option). False, with an
    // error line, when it is missing or malformed; the values are empty then.
    static bool Load(const std::filesystem::path& path);

    // The default document; "resources/Preset/Settings.json" under the
    // working directory unless set.
    static std::filesystem::path DefaultPath();
    static void SetDefaultPath(std::filesystem::path path);
    // The document Load() reads: BRIXEL_SETTINGS when set and not empty,
    // else the default document.
    static std::filesystem::path DocumentPath();

    // Forgets the values and the default path (for tests).
    static void Reset();
};

}  // namespace ProjectApp
