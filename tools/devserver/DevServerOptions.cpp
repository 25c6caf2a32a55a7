/*
 * Turns the command line into a DevServerOptions value in one pass from left to right. Parse first
 * sets the defaults that depend on the build folder, then lets each argument override its field,
 * so a repeated option keeps its last value. The first bad argument ends the pass with a text in
 * `refusal` and no options.
 */
#include "devserver/DevServerOptions.h"

#include <charconv>

namespace DevServer {
namespace {

std::optional<int> PortOf(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is not a digit, so the `ptr` test refuses
    // "80a"; an empty text, "+80" and a number too large for int are refused as well. 0 is
    // accepted.
    if (error != std::errc() || ptr != end || value < 0 || value > 65535) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<DevServerOptions> DevServerOptions::Parse(const std::vector<std::string>& args,
                                                        const std::filesystem::path& buildDir,
                                                        std::string& refusal) {
    DevServerOptions options;
    // These paths follow the executable's folder; the data and content defaults are plain relative
    // paths and so follow the working directory.
    options.settings = buildDir / "resources/Preset/Settings.json";
    options.cert = buildDir / "devserver/server.pem";
    options.key = buildDir / "devserver/server.key";
    options.storeKey = buildDir / "devserver/store-signing.key";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The one option without a value, so it is handled before the next argument is demanded
        // and consumed.
        if (arg == "--control") {
            options.control = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            refusal =
                arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unexpected argument " + arg;
            return std::nullopt;
        }
        // Steps over the value as well: for "--port 8080" at index 0, i becomes 1 here and the
        // loop goes on at 2. The value is taken as it stands, even when it begins with "--".
        const std::string& value = args[++i];
        if (arg == "--port" || arg == "--plain-port") {
            // emplace below runs for --plain-port alone, so plainPort stays empty unless that
            // option was given.
            const std::optional<int> port = PortOf(value);
            if (!port) {
                refusal = arg + " needs a port number (0 to 65535)";
                return std::nullopt;
            }
            (arg == "--port" ? options.port : options.plainPort.emplace()) = *port;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--settings") {
            options.settings = value;
        } else if (arg == "--content") {
            options.content = value;
        } else if (arg == "--server-content") {
            options.serverContent = value;
        } else if (arg == "--cert") {
            options.cert = value;
        } else if (arg == "--key") {
            options.key = value;
        } else if (arg == "--store-key") {
            options.storeKey = value;
        } else if (arg == "--config-set") {
            // Checked here so that configSet holds one of the two known words.
            if (value != "content" && value != "builtin") {
                refusal = "--config-set needs content or builtin";
                return std::nullopt;
            }
            options.configSet = value;
        } else if (arg == "--make-certs") {
            options.makeCerts = value;
        } else {
            refusal = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace DevServer
