#pragma once

#include <cstdint>
#include <string_view>

namespace QuorelCore {

// The start-up steps; each value is the loading-bar percentage the step shows.
enum class ProgressState : int32_t {
    Unstart = -10,
    VersionUpdate = 0,
    AssetsInit = 20,
    PermanentAssetsInit = 25,
    ConnectLogin = 30,
    PreferencesInit = 60,
    ConfigInit = 70,
    PreloadStart = 80,
    ShowScene = 100,
};

// The member's name ("ConfigInit"): the caption the loading screen shows for the step.
constexpr std::string_view ProgressStateName(ProgressState state) {
    switch (state) {
        case ProgressState::Unstart:
            return "Unstart";
        case ProgressState::VersionUpdate:
            return "VersionUpdate";
        case ProgressState::AssetsInit:
            return "AssetsInit";
        case ProgressState::PermanentAssetsInit:
            return "PermanentAssetsInit";
        case ProgressState::ConnectLogin:
            return "ConnectLogin";
        case ProgressState::PreferencesInit:
            return "PreferencesInit";
        case ProgressState::ConfigInit:
            return "ConfigInit";
        case ProgressState::PreloadStart:
            return "PreloadStart";
        case ProgressState::ShowScene:
            return "ShowScene";
    }
    return {};
}

}  // namespace QuorelCore
