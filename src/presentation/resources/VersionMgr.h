#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/ChannelType.h"
#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The build's version record, taken from the app-info values when the managers initialise. The
// asset versions and the updater's use of them come with the asset updater. Main thread only.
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

    // Copies AppInfoConst.
    void Init() override;
};

}  // namespace QuorelCore
