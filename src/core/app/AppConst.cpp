#include "core/app/AppConst.h"

#include "engine/Application.h"
#include "presentation/resources/VersionMgr.h"

namespace QuorelCore {

void AppConst::Init() {
    IsDevelopMode = true;
    IsDebugMode = true;
    IsHotUpdateMode = false;
}

void AppConst::AfterInit() {
    const VersionMgr* version = VersionMgr::Instance();
    IsReleaseApp = version->IsRelease;
    ChannelType = version->ChannelType;
    AppVersions = version->AppVersions;
}

void AppConst::UpdateFrameRate() {
    constexpr int DefaultFrameRate = 60;
    const int rate = Engine::Application::TargetFrameRate();
    FrameRateTimestep = 1.0f / static_cast<float>(rate > 0 ? rate : DefaultFrameRate);
}

}  // namespace QuorelCore
