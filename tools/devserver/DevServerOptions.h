#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace DevServer {

// The command line of brixel_devserver.
struct DevServerOptions {
    int port = 18443;
    // The cleartext "ws://" listener; none when absent.
    std::optional<int> plainPort;
    std::filesystem::path dataDir = "devserver-data";
    std::filesystem::path settings;
    std::filesystem::path content = "content/config";
    std::filesystem::path serverContent = "content/server";
    std::filesystem::path cert;
    std::filesystem::path key;
    // The store's signing key (StoreKeyFile), the server's own setting.
    std::filesystem::path storeKey;
    // "content" (packed from --content) or "builtin" (the client keeps its own).
    std::string configSet = "content";
    // Standard input carries control lines only when asked, so that a server in
    // the background of a shell is not stopped by the shell's input.
    bool control = false;
    std::optional<std::filesystem::path> makeCerts;

    // Reads the arguments; the defaults of the paths the caller does not give
    // are taken relative to `buildDir` (the executable's folder). Returns the
    // refusal text instead when an argument is unknown or wrong.
    static std::optional<DevServerOptions> Parse(const std::vector<std::string>& args,
                                                 const std::filesystem::path& buildDir,
                                                 std::string& refusal);

    static constexpr const char* Usage =
        "usage: brixel_devserver [--port N] [--plain-port N] [--data-dir DIR] [--settings FILE] "
        "[--content DIR] [--server-content DIR] [--cert FILE] [--key FILE] [--store-key FILE] "
        "[--config-set content|builtin] [--control] [--make-certs DIR]";
};

}  // namespace DevServer
