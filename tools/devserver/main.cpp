// brixel_devserver: the local game server for tests and local play. See
// DevServerOptions.h for the command line; "--make-certs DIR" only writes the
// certificates and the store's key and exits.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/Settings.h"
#include "devserver/CertMaker.h"
#include "devserver/DevServerOptions.h"
#include "devserver/FrameCodec.h"
#include "devserver/GameService.h"
#include "devserver/PlayerStore.h"
#include "devserver/Server.h"
#include "devserver/ServerContent.h"
#include "devserver/StoreKeyFile.h"
#include "engine/app/LogConsole.h"
#include "util/codec/EncryptConst.h"
#include "util/log/LogUtil.h"

namespace {

int Fail(const std::string& text) {
    std::fprintf(stderr, "brixel_devserver: %s\n", text.c_str());
    return 1;
}

// On Linux /proc/self/exe links to the running binary, so the folder is right whatever the working
// directory. The fallback takes the folder part of argv[0], which is empty when that is a bare
// name.
std::filesystem::path BuildDir(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path(argv0).parent_path() : self.parent_path();
}

}  // namespace

// Each step needs the ones before it, and the first failure ends the program: status 2 for a
// refused command line, 1 for the rest.
int main(int argc, char** argv) {
    std::string refusal;
    const std::optional<DevServer::DevServerOptions> options = DevServer::DevServerOptions::Parse(
        std::vector<std::string>(argv + 1, argv + argc), BuildDir(argv[0]), refusal);
    if (!options) {
        std::fprintf(stderr, "brixel_devserver: %s\n%s\n", refusal.c_str(),
                     DevServer::DevServerOptions::Usage);
        return 2;
    }
    std::string fault;
    if (options->makeCerts) {
        // The && stops at the first failure, so no store key is made when the certificates fail,
        // and fault holds the message of the step that failed.
        return DevServer::CertMaker::Make(*options->makeCerts, fault) &&
                       DevServer::StoreKeyFile::Make(*options->makeCerts, fault)
                   ? 0
                   : Fail(fault);
    }
    // The tables log every load; only warnings and errors reach the terminal.
    LogUtil::IsEnableLog = false;
    Engine::LogConsole::SetEcho(true);
    if (!ProjectApp::Settings::Load(options->settings)) {
        return Fail("cannot read the settings document " + options->settings.string());
    }
    const ProjectApp::SettingsValues& settings = ProjectApp::Settings::Current();
    // AES takes a 16-byte initialization vector, and a 16-byte key selects AES-128. Checking here
    // stops the start before either value is used.
    if (settings.AESKey.size() != 16 || settings.AESIVector.size() != 16) {
        return Fail("the settings document has no 16-character AESKey and AESIVector");
    }
    // These set the key and vector for the whole process; the codec below gets the same two
    // values.
    QuorelCore::EncryptConst::SetAES_Key(settings.AESKey);
    QuorelCore::EncryptConst::SetAES_IVector(settings.AESIVector);
    std::optional<DevServer::ServerContent> content =
        DevServer::ServerContent::Load(options->content, options->serverContent, fault);
    if (!content) {
        return Fail(fault);
    }
    std::unique_ptr<DevServer::PlayerStore> store =
        DevServer::PlayerStore::Open(options->dataDir, fault);
    if (!store) {
        return Fail(fault);
    }
    // Without the store's key every purchase is refused; the rest of the server runs.
    const std::string storeKey = DevServer::StoreKeyFile::Read(options->storeKey, fault);
    if (storeKey.empty()) {
        std::fprintf(stderr, "brixel_devserver: store purchases will not verify: %s\n",
                     fault.c_str());
    }
    // The server is built on this codec, so the codec is declared first and outlives it.
    DevServer::FrameCodec codec(settings.AESKey, settings.AESIVector);
    DevServer::Server server(*options, codec);
    // Listening comes before the service is made, because the service is given the server's
    // Network() and Port().
    if (!server.Listen(fault)) {
        return Fail(fault);
    }
    // The content is moved out here and must not be used afterwards. The store is only lent: it
    // was declared earlier, so it is destroyed after both the service and the server. An empty
    // storeKey is passed on as it is.
    DevServer::GameService service(std::move(*content), *store, server.Network(), server.Port(),
                                   options->configSet == "builtin", storeKey);
    server.Run(service, *store);
    return 0;
}
