#include "core/app/AppConst.h"

#include <utility>

#include "engine/app/Application.h"

namespace QuorelCore {

void AppConst::Init() {
    IsDevelopMode = true;
    IsDebugMode = true;
    IsHotUpdateMode = false;
}

void AppConst::AfterInit(bool isRelease, QuorelPlugin::ChannelType channelType,
                         TextList appVersions) {
    IsReleaseApp = isRelease;
    ChannelType = channelType;
    AppVersions = std::move(appVersions);
}

void AppConst::UpdateFrameRate() {
    constexpr int DefaultFrameRate = 60;
    const int rate = Engine::Application::TargetFrameRate();
    FrameRateTimestep = 1.0f / static_cast<float>(rate > 0 ? rate : DefaultFrameRate);
}

}  // namespace QuorelCore
