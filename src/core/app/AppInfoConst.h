#pragma once

#include <cstdint>
#include <string>

#include "core/app/ChannelType.h"

namespace QuorelPlugin {

// The build's identity as read from the app-info text asset.
struct AppInfoConst {
    static inline std::string AppName = "开发环境";
    static inline QuorelPlugin::ChannelType ChannelType = QuorelPlugin::ChannelType::LocalDebug;
    static inline std::string ChannelName = "内网测试";
    static inline bool IsRelease = false;
    static inline std::string AppVersion = "0.0.0";
    static inline int64_t BundleVersionCode = 0;

    // Back to the values used when the asset is missing or empty.
    static void SetDefaults();
};

}  // namespace QuorelPlugin
