/*
 * Checks the debug manager that sets the log switch, writes a device summary and adds profiler and
 * console overlays as children of its own scene object. What it creates depends on static AppConst
 * switches, so each test sets them before calling Init. The manager is reached through Instance(),
 * and a repeated Init acts on whatever the object already holds.
 */
#include "native/services/AssistDebugMgr.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppConst.h"
#include "engine/app/Application.h"
#include "engine/gui/DebugGui.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "native/services/AssistAppConsole.h"
#include "native/services/AssistAppProfiler.h"
#include "util/log/LogUtil.h"

namespace {

class AssistDebugMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    // The switches are static and outlive a test, so they are put back here to fixed values. A
    // destructor runs even when an ASSERT leaves the test body early.
    ~AssistDebugMgrTest() override {
        QuorelCore::AppConst::IsEnabledLog = true;
        QuorelCore::AppConst::IsDebugMode = true;
        QuorelCore::AppConst::IsEnableAssistAppProfiler = false;
        QuorelCore::AppConst::IsEnableAssistAppConsole = false;
        LogUtil::IsEnableLog = true;
    }
    static Engine::SceneObject* MgrObject() {
        return QuorelCore::AssistDebugMgr::Instance()->GetSceneObject();
    }
};

TEST_F(AssistDebugMgrTest, DeviceSummaryHasEveryPartInOrder) {
    // The size is fixed first because the pattern expects 720x1280 literally; parts that vary by
    // machine, such as the CPU name, are matched loosely.
    Engine::Application::SetScreenSize(720, 1280);
    const std::string info = QuorelCore::AssistDebugMgr::DeviceInfo();
    const std::regex summary(
        "\\[AssistDebugMgr\\]DeviceInfo\nCPU硬件:.+\nCPU核心数量:[1-9][0-9]*\nCPU频率:[0-9]+MHz\n"
        "GPU硬件:.*\nGPU渲染模式:\\w+\n系统内存:[1-9][0-9]*MB\n屏幕分辨率:720x1280\n"
        "屏幕分辨率安全区域:.*\n是否是小端字节序:True\n电池电量:.+\n电池状态:\\w+");
    EXPECT_TRUE(std::regex_match(info, summary)) << info;
}

TEST_F(AssistDebugMgrTest, InitSetsTheLogSwitchBeforeWritingTheSummary) {
    QuorelCore::AppConst::IsEnabledLog = false;
    QuorelCore::AssistDebugMgr::Instance()->Init();
    // AppConst::IsEnabledLog is copied into LogUtil before the summary is written. Were the order
    // reversed, the summary would still appear in this first run, as LogUtil's switch would hold
    // its earlier value.
    EXPECT_FALSE(LogUtil::IsEnableLog);
    EXPECT_FALSE(Log().HasContaining("[AssistDebugMgr]DeviceInfo"));
    QuorelCore::AppConst::IsEnabledLog = true;
    QuorelCore::AssistDebugMgr::Instance()->Init();
    EXPECT_TRUE(Log().HasContaining("[AssistDebugMgr]DeviceInfo\nCPU硬件:"));
}

TEST_F(AssistDebugMgrTest, OverlaysExistOnlyWithTheirSwitchAndDebugMode) {
    struct Case {
        bool debugMode;
        bool profiler;
        bool console;
    };
    const Case cases[] = {{true, false, false},
                          {true, true, false},
                          {true, false, true},
                          {true, true, true},
                          {false, true, true}};
    // Each case expects an overlay when debug mode and its own switch are both on; the last case
    // has both switches on but debug mode off, and so expects neither.
    for (const Case& c : cases) {
        QuorelCore::AppConst::IsDebugMode = c.debugMode;
        QuorelCore::AppConst::IsEnableAssistAppProfiler = c.profiler;
        QuorelCore::AppConst::IsEnableAssistAppConsole = c.console;
        // Old log lines would satisfy the checks of a later case, so the log is emptied for each
        // one.
        Log().Clear();
        for (Engine::SceneObject* child : MgrObject()->Children()) {
            // The same manager serves every case and Init does not remove earlier overlays, so
            // they are destroyed here. Immediate destruction keeps FindChild from returning one
            // left by the previous case.
            Engine::Object::DestroyImmediate(child);
        }
        QuorelCore::AssistDebugMgr::Instance()->Init();
        const bool wantProfiler = c.debugMode && c.profiler;
        const bool wantConsole = c.debugMode && c.console;
        Engine::SceneObject* profiler = MgrObject()->FindChild("AssistAppProfiler");
        Engine::SceneObject* console = MgrObject()->FindChild("AssistConsole");
        // If a check fails, the trace prints the three flags as digits, for example 101 for debug
        // mode and console without profiler.
        SCOPED_TRACE(testing::Message() << c.debugMode << c.profiler << c.console);
        EXPECT_EQ(profiler != nullptr, wantProfiler);
        EXPECT_EQ(console != nullptr, wantConsole);
        EXPECT_EQ(Log().HasContaining("[AssistDebugMgr]Init AssistAppProfiler"), wantProfiler);
        EXPECT_EQ(Log().HasContaining("[AssistDebugMgr]Init AssistConsole"), wantConsole);
        EXPECT_TRUE(Log().HasContaining("[AssistDebugMgr]DeviceInfo"));
        if (profiler != nullptr) {
            EXPECT_NE(profiler->GetComponent<QuorelCore::AssistAppProfiler>(), nullptr);
            EXPECT_EQ(profiler->GetTransform().Layer(), Engine::LayerMask::NameToLayer("UI"));
        }
        if (console != nullptr) {
            auto* component = console->GetComponent<QuorelCore::AssistAppConsole>();
            ASSERT_NE(component, nullptr);
            EXPECT_TRUE(component->allowDebugging);
        }
    }
}

TEST_F(AssistDebugMgrTest, ConsoleCreatedAtInitDrawsItsWindowFromTheNextFrames) {
    QuorelCore::AppConst::IsEnableAssistAppConsole = true;
    QuorelCore::AssistDebugMgr::Instance()->Init();
    // The window exists in the GUI only after the new component has been drawn, so frames must run
    // between Init and this check.
    RunFrames(2);
    EXPECT_TRUE(Engine::DebugGui::HasText("Console"));
}

TEST_F(AssistDebugMgrTest, AssistSettingCreatesTheOverlaysAgain) {
    QuorelCore::AppConst::IsEnableAssistAppProfiler = true;
    QuorelCore::AssistDebugMgr::Instance()->Init();
    QuorelCore::AssistDebugMgr::Instance()->AssistSetting();
    int profilers = 0;
    for (Engine::SceneObject* child : MgrObject()->Children()) {
        profilers += child->Name() == "AssistAppProfiler" ? 1 : 0;
    }
    // AssistSetting adds a second profiler beside the one from Init instead of reusing it, so each
    // extra call leaves another overlay. The console's switch is off, so none is created.
    EXPECT_EQ(profilers, 2);
    EXPECT_EQ(MgrObject()->FindChild("AssistConsole"), nullptr);
}

}  // namespace
