// brixel_configpack CONTENT_DIR SETTINGS_JSON RESOURCES_DIR
//
// Packs the design tables authored in CONTENT_DIR (one <VOName>.json per
// table) into the built-in configuration documents under RESOURCES_DIR,
// enciphered with the key and vector of the settings document. Every table's
// rows are read and checked by the table itself first; any fault is printed
// and the exit code is 1, with nothing written. Wrong arguments exit with 2.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/app/Settings.h"
#include "core/startup/ConfigMgrRegister.h"
#include "data/config/ConfigMgr.h"
#include "data/config/ConfigPacker.h"
#include "data/config/ConfigVOVersion.h"
#include "engine/app/LogConsole.h"
#include "util/codec/EncryptConst.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace {

void Print(std::FILE* stream, const std::string& text) {
    std::fprintf(stream, "brixel_configpack: %s\n", text.c_str());
}

// The settings' cipher values; false, after saying why, when there are none.
bool UseSettings(const std::filesystem::path& settings) {
    if (!ProjectApp::Settings::Load(settings)) {
        Print(stderr, "cannot read the settings document " + settings.string());
        return false;
    }
    const ProjectApp::SettingsValues& values = ProjectApp::Settings::Current();
    if (values.AESKey.empty() || values.AESIVector.empty()) {
        Print(stderr, "the settings document has no valid AESKey and AESIVector");
        return false;
    }
    QuorelCore::EncryptConst::SetAES_Key(values.AESKey);
    QuorelCore::EncryptConst::SetAES_IVector(values.AESIVector);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: brixel_configpack CONTENT_DIR SETTINGS_JSON RESOURCES_DIR\n");
        return 2;
    }
    const std::filesystem::path content = argv[1];
    const std::filesystem::path resources = argv[3];
    // Only warnings and errors reach the terminal: the tables log every load.
    LogUtil::IsEnableLog = false;
    Engine::LogConsole::SetEcho(true);
    if (!UseSettings(argv[2])) {
        return 1;
    }
    QuorelCore::AppConst::ConfigInternalVersion =
        ProjectApp::Data::ConfigVOVersion::InternalVersion;
    ProjectApp::ConfigMgrRegister::AutoRegisterConfig();
    const auto tables = ProjectApp::Data::ConfigPacker::TablesOf(
        QuorelCore::ConfigMgr::Instance()->ConfigVOModels());

    const std::vector<std::string> faults =
        ProjectApp::Data::ConfigPacker::Pack(tables, content, resources);
    for (const std::string& fault : faults) {
        Print(stderr, fault);
    }
    if (!faults.empty()) {
        Print(stderr, "refused " + content.string());
        return 1;
    }
    Print(stdout, QuorelCore::TextFormat::Of(
                      "packed {0} tables into {1} and {2}", tables.size(),
                      ProjectApp::Data::ConfigPacker::LocalDocumentPath(resources).string(),
                      ProjectApp::Data::ConfigPacker::ClientDocumentPath(resources).string()));
    return 0;
}
