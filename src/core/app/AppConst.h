#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/BuildType.h"
#include "core/app/ChannelType.h"

namespace QuorelCore {

// The framework's switches and defaults. The game sets ConfigInternalVersion
// through its redirection; the native bridge, the version manager and the
// configuration loader fill a few fields at run time. Main thread only.
class AppConst {
  public:
    using TextList = std::vector<std::string>;
    // Width × height in pixels.
    using Resolution = std::pair<int, int>;

    // Every log type passes the engine log console's filter.
    static constexpr int EnabledFilterLogType = 7;
    static constexpr bool IsRunInBG = true;
    // The screen never sleeps.
    static constexpr int SleepTimeoutMode = -1;
    static constexpr int AntiAliasing = 0;
    static constexpr int HighFrameRate = 60;
    static constexpr int LowFrameRate = 45;
    static constexpr float HDHighViewScale = 1.0f;
    static constexpr float HDLowViewScale = 0.9f;
    static constexpr float LowFrameRateTimestep = 1.0f / 45.0f;
    static constexpr int PixelsPerUnit = 100;
    static constexpr const char* ABExtName = ".bytes";
    static constexpr bool IsResourcesMode_Default = true;
    static constexpr bool IsSyncLoadMode_Default = false;
    static constexpr bool IsDevelopmentBuild = false;
    static constexpr bool IsDisplayNetLog = false;
    static constexpr bool IsDisplayNetProtoLog = true;

    // Empty until the game's redirection copies AppFacade_Frame.PackageName:
    // this class is in use before the game has injected its values.
    static inline std::string PackageName;
    static inline bool IsDebugVersion = true;
    static inline std::string PackageVersion;
    static inline std::string ConfigHash;
    static inline std::string ConfigInternalVersion;
    static inline std::string ConfigServerVersion;
    static inline bool IsDevelopMode = true;
    static inline bool IsDebugMode = true;
    static inline bool IsHotUpdateMode = false;
    static inline bool IsEnabledEngineProfiler = false;
    static inline bool IsEnableAssistAppProfiler = false;
    static inline bool IsEnableAssistAppConsole = false;
    static inline bool IsEnabledEngineLog = true;
    static inline bool IsEnabledLog = true;
    static inline float FrameRateTimestep = 1.0f / 60.0f;
    static inline bool HasAssetPackage = true;
    static inline Resolution StandardResolution{720, 1280};
    static inline Resolution UIResolution{720, 1280};
    static inline Resolution PCTestResolution{720, 1280};
    static inline bool IsConfigEditorLoadInternally = true;
    static inline bool IsConfigAdvanceInit = false;
    static inline bool IsConfigRollback = false;
    static inline bool UseInternalSetting = true;
    // The host class through which the native bridge reaches the activity.
    static inline std::string AndroidSDKClassName = "Host.PlayerActivity";
    static inline bool ChannelTest_Debug = true;
    static inline QuorelPlugin::BuildType ChannelTest_BuildType = QuorelPlugin::BuildType::Debug;
    static inline int ChannelTest_VerCode = 1;
    static inline bool ChannelTest_IsPreLoadIntersititialAd = true;
    static inline bool ChannelTest_isPreLoadVideoAdSuccess = true;
    static inline bool IsMultiLanguage = true;
    static inline std::string InternalLanguage = "en";
    static inline std::string DefaultLanguage = "@in";
    static inline bool IsNeedPromptAppUpdate = true;
    static inline float ShowLoadingSplashPageTime = 0.5f;
    static inline bool IsLoadingDelay = true;
    static inline float LoadingDelayTime = 1.0f / 45.0f;
    static inline float LoadingCompleteDelayTime = 0.5f;
    static inline float GameStartReadyDelayTime = 0.5f;
    static inline int LogsViewerShowNum_Debug = 10;
    static inline int LogsViewerShowNum_Release = 50;
    static inline TextList CtrlDisableList;
    static inline bool IsReleaseApp = false;
    static inline QuorelPlugin::ChannelType ChannelType = QuorelPlugin::ChannelType::LocalDebug;
    static inline TextList AppVersions;
    // The three start out as one shared list: a change through one is seen
    // through all until the updater gives one a list of its own.
    static inline std::shared_ptr<TextList> DefaultAssetVersions =
        std::make_shared<TextList>(TextList{"0", "0", "0"});
    static inline std::shared_ptr<TextList> LocalAssetVersions = DefaultAssetVersions;
    static inline std::shared_ptr<TextList> ServerAssetVersions = DefaultAssetVersions;
    static inline std::chrono::system_clock::time_point LaunchDateTime{};

    // Development mode and debug mode on, hot update off, on every platform.
    static void Init();
    // Takes the build facts the version manager read: release flag, channel, app versions.
    static void AfterInit(bool isRelease, QuorelPlugin::ChannelType channelType,
                          TextList appVersions);
    // FrameRateTimestep from the engine's target frame rate (60 when none is set).
    static void UpdateFrameRate();
};

}  // namespace QuorelCore
