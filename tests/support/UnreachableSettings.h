#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace BrixelTest {

// Where no server answers: nothing serves port 1 on this machine, so every connection there is
// refused at once. Tests that need no server point the channel here, never at the built-in
// port, whose answer depends on what else runs on the machine.
inline constexpr const char* UnreachableServerUrl = "wss://127.0.0.1:1";

// The built settings document with every server address unreachable, written into `folder`.
inline std::filesystem::path WriteUnreachableSettings(const std::filesystem::path& folder) {
    std::ifstream in(std::filesystem::path(BRIXEL_RESOURCES_DIR) / "Preset" / "Settings.json");
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(in);
    settings["WebSocketUrls"] = {UnreachableServerUrl, UnreachableServerUrl, UnreachableServerUrl};
    // A relative CA path is read from the document's own folder: keep the built one.
    settings["WebSocketCAFile"] = (std::filesystem::path(BRIXEL_RESOURCES_DIR) / "Preset" /
                                   settings["WebSocketCAFile"].get<std::string>())
                                      .string();
    const std::filesystem::path file = folder / "unreachable-settings.json";
    std::ofstream(file) << settings.dump(2);
    return file;
}

}  // namespace BrixelTest
