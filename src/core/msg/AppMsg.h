#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/msg/MsgField.h"

namespace QuorelCore {

class AppDispatcher;

#define QUOREL_APP_MSG_NUMBERED(ID)        \
    ID(App_StartUp)                        \
    ID(App_Quit)                           \
    ID(App_Focus_False)                    \
    ID(App_Pause_True)                     \
    ID(App_GamePause)                      \
    ID(App_GameResume)                     \
    ID(System_AssetsInitComplete)          \
    ID(System_PermanentAssetsInitComplete) \
    ID(System_LocalConfigInitComplete)     \
    ID(System_ConfigInitComplete)          \
    ID(System_ConfigInitError)             \
    ID(System_ManagerStartUpComplete)      \
    ID(UI_DisplayLoadingUI)                \
    ID(UI_HideLoadingUI)                   \
    ID(UI_SetLoadingUIInfo)                \
    ID(UI_SetLoadingUIProgress)            \
    ID(UI_LoadingUIProgressComplete)       \
    ID(UI_DisplayWaitTimeUI)               \
    ID(UI_DisplayWaitUI)                   \
    ID(UI_HideWaitUI)                      \
    ID(UI_ShowTipsUI)                      \
    ID(UI_ShowAffirmUI)                    \
    ID(UI_ShowPlatformTipsUI)              \
    ID(TcpServer_ConnectNoNetwork)         \
    ID(TcpServer_ConnectStart)             \
    ID(TcpServer_ConnectSucceed)           \
    ID(TcpServer_ConnectFailed)            \
    ID(TcpServer_Disconnect)               \
    ID(TcpServer_Exception)                \
    ID(TcpServer_HeatBeatOverTime)         \
    ID(WebSocketServer_ConnectNoNetwork)   \
    ID(WebSocketServer_ConnectStart)       \
    ID(WebSocketServer_ConnectSucceed)     \
    ID(WebSocketServer_ConnectFailed)      \
    ID(WebSocketServer_Disconnect)         \
    ID(WebSocketServer_Exception)          \
    ID(WebSocketServer_HeatBeatOverTime)   \
    ID(WebSocket_PreferencesParseError)    \
    ID(Http_RequestConfiging)              \
    ID(Net_StateUpdate)                    \
    ID(UIEvent_UIOpen)                     \
    ID(UIEvent_UIClose)                    \
    ID(UIEvent_UIDisplay)                  \
    ID(UIEvent_UIHide)                     \
    ID(UIEvent_Click_Before)               \
    ID(UIEvent_DblClick_Before)            \
    ID(UIEvent_ClickDown_Before)           \
    ID(UIEvent_ClickUp_Before)             \
    ID(UIEvent_Click)                      \
    ID(UIEvent_DblClick)                   \
    ID(UIEvent_ClickDown)                  \
    ID(UIEvent_ClickUp)                    \
    ID(KeyCode_Home)                       \
    ID(KeyCode_Escape)                     \
    ID(Scene_Switch)                       \
    ID(TimeScale_Change)                   \
    ID(WorldRaycast_EnableChange)

// Ids of the application bus: life cycle, start-up steps, loading, wait and tip screen
// requests, connection states, screen events, the Home and back keys.
struct AppMsg {
    using Dispatcher = AppDispatcher;

    static constexpr std::string_view NAME = "AppMsg";
    static constexpr uint32_t BASE = 0;

    enum class NumberedOrder : uint32_t { QUOREL_APP_MSG_NUMBERED(QUOREL_MSG_ORDER) Count };
    static constexpr uint32_t Cursor_BASE = BASE + static_cast<uint32_t>(NumberedOrder::Count);
    QUOREL_APP_MSG_NUMBERED(QUOREL_MSG_NUMBERED_ID)

    static constexpr auto Fields =
        std::to_array<MsgField>({QUOREL_APP_MSG_NUMBERED(QUOREL_MSG_FIELD)});
};

#undef QUOREL_APP_MSG_NUMBERED

}  // namespace QuorelCore
