#include "native/services/AssistDebugMgr.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppConst.h"
#include "engine/app/Application.h"
#include "util/log/LogUtil.h"

namespace {

class AssistDebugMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    ~AssistDebugMgrTest() override {
        QuorelCore::AppConst::IsEnabledLog = true;
        LogUtil::IsEnableLog = true;
    }
};

TEST_F(AssistDebugMgrTest, DeviceSummaryHasEveryPartInOrder) {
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
    EXPECT_FALSE(LogUtil::IsEnableLog);
    EXPECT_FALSE(Log().HasContaining("[AssistDebugMgr]DeviceInfo"));
    QuorelCore::AppConst::IsEnabledLog = true;
    QuorelCore::AssistDebugMgr::Instance()->Init();
    EXPECT_TRUE(Log().HasContaining("[AssistDebugMgr]DeviceInfo\nCPU硬件:"));
}

}  // namespace
