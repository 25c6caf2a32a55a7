/*
 * Exercises the static facade MMGlobal from the caller's side: the models it hands out, the
 * sign-in check, the window, text and flight builders, and the info requests. The fixture listens
 * on the UI dispatcher and stores ids with their payloads, so a test calls the facade and then
 * reads what was dispatched. Some of the state touched is static, such as the window layer and the
 * flight mask, and tests set it to an unusual value first to make a reset visible.
 */
#include "money/model/MMGlobal.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/MoneyFixture.h"
#include "money/flight/RewardTrasitionMask.h"
#include "money/model/CommonWindowBuilder.h"
#include "money/model/RewardAniBuilder.h"
#include "money/model/TextAniBuilder.h"
#include "net/protocol/RequestSender.h"
#include "net/session/InfoModel.h"
#include "presentation/windows/CommonWindowUI.h"

namespace {

using ProjectApp::MMGlobal;
using QuorelCore::UILayerType;

// The game past its login, with the ids the facade dispatches counted.
class MMGlobalTest : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        MoneyFixture::SetUp();
        for (uint32_t id :
             {ProjectApp::UICtrlMsg::SignChangeState, ProjectApp::UICtrlMsg::MM_CommonWindowUI_Open,
              ProjectApp::UICtrlMsg::MM_ConsumeCoinUI_Open}) {
            // The lambda captures id by value because the loop variable is gone by the time a
            // message arrives.
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any& payload) {
                            heard.push_back(id);
                            payloads.push_back(payload);
                        }));
        }
    }
    int Heard(uint32_t id) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), id));
    }

    std::vector<uint32_t> heard;
    // Runs parallel to heard: payloads[i] came with heard[i]. Index 0 is the first message of the
    // three listened ids, so a test that reads it relies on no other of them having come earlier.
    std::vector<std::any> payloads;
};

TEST_F(MMGlobalTest, TheMoneyModuleGivesTheFacadeThePlayersModelsOnceThePreferencesAreReady) {
    const MMGlobal* global = MMGlobal::Instance();
    EXPECT_NE(global->preferencesMgr, nullptr);
    // Pointers are compared, so the facade must give out the model's own record and not a copy.
    EXPECT_EQ(global->InfoData(), info->infoData.get());
    ASSERT_NE(global->LoginData(), nullptr);
    EXPECT_EQ(global->LoginData()->invite_code, "BRX42");
}

TEST_F(MMGlobalTest, TheSignInOpensByItselfOnceARunAndOnlyWithTheGiftSwitchOn) {
    // A check made with the switch off must not use up the one opening of the run, which is why
    // IsFirstEnterGame is still true afterwards. Of the two checks that follow with the switch on,
    // the first opens the window and the second does nothing.
    info->basic().gifts_switch = false;
    MMGlobal::SignCheck();
    EXPECT_EQ(Heard(ProjectApp::UICtrlMsg::SignChangeState), 0);
    EXPECT_TRUE(MMGlobal::Instance()->IsFirstEnterGame);
    info->basic().gifts_switch = true;
    MMGlobal::SignCheck();
    MMGlobal::SignCheck();
    EXPECT_EQ(Heard(ProjectApp::UICtrlMsg::SignChangeState), 1);
}

TEST_F(MMGlobalTest, TheMessageWindowBuilderFillsItsButtonsAndResetsTheLayer) {
    // Layer is static and keeps its value between windows; Popup is set here so that the return to
    // Top can be seen.
    ProjectApp::CommonWindowUI::Layer = UILayerType::Popup;
    MMGlobal::BuildCommonWindow("Title", "Body")
        .AddPositiveBtn("YES", std::nullopt, nullptr)
        .AddNegativeBtn("NO", std::string("ui://icon"), nullptr)
        .WithClose(false)
        .Show();
    EXPECT_EQ(ProjectApp::CommonWindowUI::Layer, UILayerType::Top);
    ASSERT_EQ(Heard(ProjectApp::UICtrlMsg::MM_CommonWindowUI_Open), 1);
    // The cast needs the exact type, a shared pointer to CommonWindowData, and throws for a
    // payload of another type.
    const auto data = std::any_cast<std::shared_ptr<ProjectApp::CommonWindowData>>(payloads[0]);
    EXPECT_EQ(data->title, "Title");
    EXPECT_FALSE(data->isShowClose);
    EXPECT_EQ(data->positiveBtnData->style, 0);
    EXPECT_EQ(data->negativeBtnData->style, 1);
    EXPECT_EQ(data->negativeBtnData->icon, std::string("ui://icon"));
    EXPECT_TRUE(data->positiveBtnData->cb) << "a button without a callback closes the window";
}

TEST_F(MMGlobalTest, TheFloatingTextAndTheFlightBuildersFillTheirRecords) {
    MMGlobal::BuildTextAni(3, 4, "-50", ProjectApp::TextAniType::Up).Size(40).Show();
    ASSERT_EQ(Heard(ProjectApp::UICtrlMsg::MM_ConsumeCoinUI_Open), 1);
    const auto text = std::any_cast<std::shared_ptr<ProjectApp::ConsumeCoinData>>(payloads[0]);
    EXPECT_FLOAT_EQ(text->uiPos.y, 4.0f);
    EXPECT_EQ(text->aniType, ProjectApp::TextAniType::Up);
    EXPECT_EQ(text->fontSize, 40);
    // The chain sets no duration, so 1.5 is the builder's default.
    EXPECT_FLOAT_EQ(text->duration, 1.5f);

    // Both mask settings are moved away from their defaults, as an earlier flight might have left
    // them.
    ProjectApp::RewardTrasitionMask::needMask = false;
    ProjectApp::RewardTrasitionMask::maskColor = Engine::Color{1, 0, 0, 1};
    ProjectApp::RewardAniBuilder flight = MMGlobal::BuildRewardAni();
    EXPECT_TRUE(ProjectApp::RewardTrasitionMask::needMask) << "each new flight resets the mask";
    EXPECT_FALSE(ProjectApp::RewardTrasitionMask::maskColor);
    flight.Credits(100, 150).End(7, 8);
    EXPECT_EQ(flight.Info()->RewardType, ProjectApp::RewardType::Credits);
    EXPECT_DOUBLE_EQ(flight.Info()->newValue, 150);
    EXPECT_FLOAT_EQ(flight.Info()->target.x, 7.0f);
    // End fills in the target, but no start point was given, so the flag stays false.
    EXPECT_FALSE(flight.Info()->setStart);
}

TEST_F(MMGlobalTest, InfoRequestsNameTheirFieldsAndNoListSendsNothing) {
    // The empty request goes first, so the single message found later must come from
    // RequestBasicInfo.
    MMGlobal::RequestInfo(std::nullopt);
    EXPECT_TRUE(SentOf("C2S_info").empty());
    MMGlobal::RequestBasicInfo();
    const std::vector<QuorelCore::Json> sent = SentOf("C2S_info");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("data").at("fields"), QuorelCore::Json::parse(R"(["basic"])"));
}

}  // namespace
