#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ProgressState.h"
#include "core/app/QCApplication.h"
#include "core/app/UserInfo.h"
#include "core/timer/Action.h"
#include "engine/scene/Ref.h"

namespace QuorelPlugin {
class ISDK;
}

namespace QuorelCore {

// The payload of AppMsg::UI_ShowAffirmUI: what a confirmation dialog shows and runs.
struct AffirmUIData {
    std::string contentInfo;
    std::string affirmInfo;
    std::string cancelInfo;
    // Either may be null.
    Action affirmFunc;
    Action cancelFunc;
};

// The static facade of the running application: the application object, the signed-in user, the
// start-up progress, the start-up values and the requests to the loading, wait and tips screens
// (all sent on AppDispatcher). Main thread only.
class App {
  public:
    // The running application object; null before it is set and once it is gone.
    static inline Engine::Ref<QCApplication> currApplication;
    // The signed-in user; none until the first login reply.
    static inline std::optional<QuorelCore::UserInfo> UserInfo;
    // The last start-up step shown on the loading bar.
    static inline ProgressState currProgressState = ProgressState::Unstart;
    // The running delay of the delayed loading-bar updates, in seconds. It only grows between
    // completions, so updates sent together reach the loading screen one step apart.
    static inline float LoadingProgressDelayTime = 0;

    // Keeps the application object, then runs its Init and its Enable.
    static void InitApplication(QCApplication* application);
    // Restart / Quit of the running application; nothing without one.
    static void Restart();
    static void Quit();

    static ProgressState GetCurrProgressState() { return currProgressState; }
    static int32_t GetCurrProgressStateValue() { return static_cast<int32_t>(currProgressState); }

    // The start-up values the game injected.
    static const std::string& GetAppName();
    static const std::string& GetPackageName();
    static const std::string& GetAESKey();
    static const std::string& GetAESIVector();
    static const std::vector<std::string>& GetWebSocketUrls();
    static const std::string& GetWebSocketPort();
    static const std::string& GetWebSocketTestPort();
    static const std::string& GetDomain();
    static const std::string& GetSDKApiPrefix();
    static const std::string& GetCrashReportAppIDForAndroid();
    static const std::string& GetCrashReportAppIDForiOS();
    static bool GetIsWeakNetwork();
    static bool GetIsOfflineGame();
    static const std::vector<std::shared_ptr<QuorelPlugin::ISDK>>& GetCustomSDK();
    static bool GetIsUsePellixAndroid();

    // The game's start-up hooks, when set.
    static void AppFacadeInit();
    static void AppFacadeStartUp();
    static void AppFacadeGameStart();

    static void DisplayLoadingUI();
    // With isDelay, 0.5 s later on the scaled simple timer.
    static void HideLoadingUI(bool isDelay);
    // Records the state, then shows its name as the caption and its value as the percent.
    static void SetLoadingUI(ProgressState state, bool isDelay);
    static void SetLoadingUI(std::string_view info, int32_t progress, bool isDelay);
    static void SetLoadingUIInfo(std::string_view info);
    // With isDelay, one LoadingDelayTime after the previous delayed update.
    static void SetLoadingUIProgress(int32_t progress, bool isDelay);
    // With isDelay, LoadingCompleteDelayTime and two steps after the last delayed update; the
    // running delay starts again from 0 when it goes out.
    static void SetLoadingUIProgressComplete(bool isDelay);
    static void DisplayWaitTimeUI(float funcTime, Action func);
    static void DisplayWaitUI();
    static void HideWaitUI();
    static void ShowTipsUI(std::string_view info);
    static void ShowPlatformTipsUI(std::string_view info);
    static void ShowAffirmUI(std::string_view contentInfo, std::string_view affirmInfo,
                             std::string_view cancelInfo, Action affirmFunc, Action cancelFunc);

  private:
    static void DispatchLoadingProgress(int32_t progress);
    static void DispatchLoadingComplete();
    static void DispatchHideLoading();
    // On the scaled simple timer; dropped once the timers are gone (the application quits).
    static void After(float seconds, const Action& action);
};

}  // namespace QuorelCore
