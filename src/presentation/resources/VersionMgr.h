#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/ChannelType.h"
#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The build's version record, taken from the app-info values when the managers initialise; the
// asset updater compares versions with its helpers. Main thread only.
class VersionMgr : public BaseMgr<VersionMgr> {
  public:
    std::string AppName;
    QuorelPlugin::ChannelType ChannelType = QuorelPlugin::ChannelType::LocalDebug;
    std::string ChannelName;
    bool IsRelease = false;
    std::string AppVersion;
    int64_t BundleVersionCode = 0;
    // AppVersion split at the dots.
    std::vector<std::string> AppVersions;

    // Copies AppInfoConst, then calls InitVersion.
    void Init() override;
    void InitVersion();

    // The first, second or third part as a number (0 when missing or not a number).
    static int32_t GetMainVersion(const std::vector<std::string>& versions);
    static int32_t GetSubVersion(const std::vector<std::string>& versions);
    static int32_t GetSmallVersion(const std::vector<std::string>& versions);
    // The parts joined with ".".
    static std::string GetVersionJoinText(const std::vector<std::string>& versions);
};

}  // namespace QuorelCore
