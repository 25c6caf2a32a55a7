/*
 * Prepares the developer aids of a run in one pass. Init sets the log switch first and then writes
 * the device summary and builds the overlays, so every log line made here already obeys that
 * switch. Each overlay needs both the debug flag and its own flag in AppConst, and becomes a
 * component on a new child of this manager's scene object. AssistSetting goes through the overlay
 * half alone and leaves the log switch as it is.
 */
#include "native/services/AssistDebugMgr.h"

#include "core/app/AppConst.h"
#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "native/services/AssistAppConsole.h"
#include "native/services/AssistAppProfiler.h"
#include "net/NetConst.h"
#include "util/json/JsonAny.h"
#include "util/log/LogUtil.h"
#include "util/scene/DeviceConst.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

void AssistDebugMgr::Init() {
    BaseComponentMgr::Init();
    EnableDebugLog();
    PrintDeviceInfo();
    SetAssistProfiler();
    SetAssistConsole();
}

void AssistDebugMgr::AssistSetting() {
    SetAssistProfiler();
    SetAssistConsole();
}

void AssistDebugMgr::SetAssistProfiler() {
    // Both flags must be on; with either one off there is neither a log line nor a scene object.
    if (!AppConst::IsDebugMode || !AppConst::IsEnableAssistAppProfiler) {
        return;
    }
    LogUtil::Log("[AssistDebugMgr]Init AssistAppProfiler");
    Engine::SceneObject* go = Engine::SceneObject::Create("AssistAppProfiler", GetSceneObject());
    go->GetTransform().SetLayer(Engine::LayerMask::NameToLayer("UI"));
    go->AddComponent<AssistAppProfiler>();
}

void AssistDebugMgr::SetAssistConsole() {
    if (!AppConst::IsDebugMode || !AppConst::IsEnableAssistAppConsole) {
        return;
    }
    LogUtil::Log("[AssistDebugMgr]Init AssistConsole");
    Engine::SceneObject* go = Engine::SceneObject::Create("AssistConsole", GetSceneObject());
    // The overlay's debugging flag is set here explicitly, while AssistAppProfiler already starts
    // with its own flag at true.
    go->AddComponent<AssistAppConsole>()->allowDebugging = true;
}

void AssistDebugMgr::EnableDebugLog() {
    LogUtil::EnableLog(AppConst::IsEnabledLog, &JsonAny::ToJson);
}

// Each figure ends its own line except the last, so the text closes without an empty line. On a
// 1920 by 1080 screen the resolution reads 1920x1080 and the area below it reads (x:0.00, y:0.00,
// width:1920.00, height:1080.00), where the ".00" is fixed text after a whole number.
std::string AssistDebugMgr::DeviceInfo() {
    using Engine::SystemInfo;
    const int width = Engine::Application::ScreenWidth();
    const int height = Engine::Application::ScreenHeight();
    return std::string("[AssistDebugMgr]DeviceInfo\n") +
           TextFormat::Of("CPU硬件:{0}\n", SystemInfo::ProcessorType()) +
           TextFormat::Of("CPU核心数量:{0}\n", SystemInfo::ProcessorCount()) +
           TextFormat::Of("CPU频率:{0}MHz\n", SystemInfo::ProcessorFrequency()) +
           TextFormat::Of("GPU硬件:{0}\n", DeviceConst::GraphicsDeviceName()) +
           TextFormat::Of("GPU渲染模式:{0}\n", SystemInfo::GraphicsDeviceTypeName()) +
           TextFormat::Of("系统内存:{0}MB\n", SystemInfo::SystemMemorySize()) +
           TextFormat::Of("屏幕分辨率:{0}x{1}\n", width, height) +
           // The stand-in's screen has no notch: the safe area is the whole screen.
           TextFormat::Of(
               "屏幕分辨率安全区域:{0}\n",
               TextFormat::Of("(x:0.00, y:0.00, width:{0}.00, height:{1}.00)", width, height)) +
           TextFormat::Of("是否是小端字节序:{0}\n", NetConst::IsLittleEndian()) +
           TextFormat::Of("电池电量:{0}\n", SystemInfo::BatteryLevel()) +
           TextFormat::Of("电池状态:{0}", SystemInfo::BatteryStatus());
}

void AssistDebugMgr::PrintDeviceInfo() {
    LogUtil::Log(DeviceInfo());
}

}  // namespace QuorelCore
