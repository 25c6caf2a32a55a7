/*
 * Checks the static flags of CommonConst and the control messages their setters send. Setting a
 * flag is silent for one value and announced for the other, and the fixture records the
 * announcements by name in order of arrival.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/app/AppFacade_Frame.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/CommonConst.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using ProjectApp::CommonConst;
using ProjectApp::CtrlMsg;
using ::testing::Contains;

class CommonConstTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        // The short names stand in for message ids, so a failed comparison prints readable text.
        for (auto [id, name] : {std::pair{CtrlMsg::EnableBroadcast, "Broadcast"},
                                {CtrlMsg::EnableReconect, "Reconect"},
                                {CtrlMsg::EnableBasicInfo, "BasicInfo"}}) {
            QuorelCore::CtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                        [this, name](const std::any&) { heard.push_back(name); }));
        }
    }
    BrixelTest::LogCapture log;
    std::vector<std::string> heard;
};

TEST_F(CommonConstTest, FlagsStartAtTheirValues) {
    EXPECT_TRUE(CommonConst::OpenBroadcastFunc());
    EXPECT_FALSE(CommonConst::UpdataStatus());
    EXPECT_FALSE(CommonConst::RewardAniStatus());
    EXPECT_TRUE(CommonConst::RewardUIIsNeedMask);
    EXPECT_FALSE(CommonConst::RaffleRedPiont);
}

// Each flag announces only the change its listeners wait for.
TEST_F(CommonConstTest, SettingAFlagAnnouncesOnlyTheAwaitedValue) {
    // These are the silent values: false for the broadcast flag, true for the other two. The
    // opposite values, set next, each announce once.
    CommonConst::SetOpenBroadcastFunc(false);
    CommonConst::SetUpdataStatus(true);
    CommonConst::SetRewardAniStatus(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(CommonConst::UpdataStatus());

    CommonConst::SetOpenBroadcastFunc(true);
    CommonConst::SetUpdataStatus(false);
    CommonConst::SetRewardAniStatus(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"Broadcast", "Reconect", "BasicInfo"}));
    EXPECT_THAT(log.Texts(), Contains("我冲洗开启了大喇叭"));
    EXPECT_THAT(log.Texts(), Contains("我关闭了更新界面"));
    EXPECT_THAT(log.Texts(), Contains("我停止了动画界面"));
}

// The same call that announces "Reconect" in the test above stays silent once IsWeakNetwork is
// set. The log line still appears, so only the announcement is held back.
TEST_F(CommonConstTest, AWeakNetworkBuildClosesTheUpdatePromptWithoutReconnecting) {
    QuorelCore::AppFacade_Frame::IsWeakNetwork = true;
    CommonConst::SetUpdataStatus(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(log.Texts(), Contains("我关闭了更新界面"));
}

}  // namespace
