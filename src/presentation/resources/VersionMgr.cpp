#include "presentation/resources/VersionMgr.h"

#include <string_view>
#include "core/app/AppInfoConst.h"

namespace QuorelCore {

namespace {

// Every piece between the dots, empty ones included.
std::vector<std::string> SplitAtDots(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
        pieces.emplace_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace

void VersionMgr::Init() {
    using QuorelPlugin::AppInfoConst;
    AppName = AppInfoConst::AppName;
    ChannelType = AppInfoConst::ChannelType;
    ChannelName = AppInfoConst::ChannelName;
    IsRelease = AppInfoConst::IsRelease;
    AppVersion = AppInfoConst::AppVersion;
    BundleVersionCode = AppInfoConst::BundleVersionCode;
    AppVersions = SplitAtDots(AppVersion);
}

}  // namespace QuorelCore
