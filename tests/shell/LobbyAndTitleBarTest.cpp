#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/AppConst.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/ModelMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/StartUpFixture.h"
#include "engine/scene/SceneObject.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "native/ChannelMgr.h"
#include "net/protocol/S2C_info.h"
#include "net/session/InfoModel.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/TitleBarUI.h"
#include "shell/TitleBarUICtrl.h"
#include "shell/ui/MM101_basicInfo/com_basicInfo.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;

// The game started past a login, as the app reaches it, with the messages of the lobby's and
// the bar's roads recorded in order as "Ctrl:<id>" or "UI:<id>" with an int or bool payload.
class LobbyAndTitleBarTest : public BrixelTest::StartUpFixture {
  protected:
    void SetUp() override {
        QuorelCore::AppConst::IsConfigRollback = true;
        Launch();
        Run(1.0);
        GiveLoginReply();
        GiveUserInfo();
        Run(3.0);
        Listen();
    }

    ProjectApp::MainUICtrl* Lobby() const {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::MainUICtrl>("MainUICtrl");
    }
    ProjectApp::TitleBarUICtrl* Bar() const {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::TitleBarUICtrl>(
            "TitleBarUICtrl");
    }
    bool LobbyOpen() const { return Lobby()->ui() != nullptr && Lobby()->ui()->isOpen; }
    UI::MM101_basicInfo::com_propertyInfo* BarInfo() const { return Bar()->ui()->Info(); }
    int BarMode() const { return BarInfo()->cont_uiStatus->SelectedIndex(); }

    static void Click(Toolkit::Object* object) { object->DispatchEvent(Toolkit::EventType::Click); }

    std::vector<std::string> heard;

  private:
    // The user info the login brings, as far as the bar reads it: the gift switch on and 1.25
    // dollars of cash.
    static void GiveUserInfo() {
        auto* info = dynamic_cast<ProjectApp::InfoModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
        ASSERT_NE(info, nullptr);
        info->basic().gifts_switch = true;
        info->basic().SPEC_COIN = std::make_shared<ProjectApp::Protocol::SPEC_COIN_Basic>(
            ProjectApp::Protocol::SPEC_COIN_Basic{.PP = 1.25f});
    }

    void Listen() {
        auto* ui = QuorelCore::UICtrlDispatcher::Instance();
        for (auto [id, name] : {std::pair{UICtrlMsg::MM_TitleBarUI_SetStatus, "SetStatus"},
                                {UICtrlMsg::FilghtItemUI_Close, "FlightClose"},
                                {UICtrlMsg::FilghtItemUI_Open, "FlightOpen"},
                                {UICtrlMsg::C_OpenRedeemUI, "OpenRedeem"},
                                {UICtrlMsg::C_CloseRedeemUI, "CloseRedeem"},
                                {UICtrlMsg::MM_MainUI_Close, "MainClose"},
                                {UICtrlMsg::EncourageUI_ActivePassAni, "PassAni"},
                                {UICtrlMsg::ChristmasActivityUI_Close, "ChristmasClose"},
                                {UICtrlMsg::PaypleRedeemUI_Open, "PaypleRedeem"},
                                {UICtrlMsg::PaypalByTimerUI_Open, "ByTimer"},
                                {UICtrlMsg::VideoByRedeemUI_Open, "VideoByRedeem"}}) {
            ui->AddListener(id, Note(std::string("UI:") + name));
        }
        auto* ctrl = QuorelCore::CtrlDispatcher::Instance();
        for (auto [id, name] : {std::pair{CtrlMsg::MM_EnterCoreGame, "EnterCoreGame"},
                                {CtrlMsg::MM_BackBtn, "BackBtn"},
                                {CtrlMsg::MM_BackToMain, "BackToMain"}}) {
            ctrl->AddListener(id, Note(std::string("Ctrl:") + name));
        }
    }
    QuorelCore::AppDispatcher::ListenerType Note(std::string text) {
        return QuorelCore::AppDispatcher::ListenerType::FromFunction(
            [this, text](const std::any& payload) {
                std::string entry = text;
                if (const auto* number = std::any_cast<int32_t>(&payload)) {
                    entry += "=" + std::to_string(*number);
                } else if (const auto* flag = std::any_cast<bool>(&payload)) {
                    entry += *flag ? "=true" : "=false";
                }
                heard.push_back(entry);
            });
    }
};

TEST_F(LobbyAndTitleBarTest, GameStartOpensTheLobbyUnderTheBarInLobbyMode) {
    ASSERT_TRUE(LobbyOpen());
    ASSERT_NE(Bar()->ui(), nullptr);
    EXPECT_TRUE(Bar()->ui()->isOpen);
    EXPECT_EQ(BarMode(), 0);
    EXPECT_FALSE(Bar()->ui()->isGameScene);
    // The lobby asks for the banner in its frames; the request sets the flag.
    EXPECT_TRUE(ProjectApp::ChannelMgr::isShowBanner);
    // The turning background is laid from its template at game start.
    Engine::SceneObject* bg = Lobby()->mBgRoot.Get();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(Lobby()->mBgSparkEffect.Get(), bg->FindChild("BgSparkEffect"));
    EXPECT_FALSE(ProjectApp::MMGlobal::IsGameScence);
}

TEST_F(LobbyAndTitleBarTest, PlayClosesTheLobbyBeforeEnteringTheGame) {
    std::vector<bool> lobbyOpenAtEntry;
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        CtrlMsg::MM_EnterCoreGame,
        QuorelCore::AppDispatcher::ListenerType::FromFunction(
            [&](const std::any&) { lobbyOpenAtEntry.push_back(LobbyOpen()); }));
    Click(Lobby()->ui()->ui->btn_play);
    RunFrames(2);

    EXPECT_FALSE(LobbyOpen());
    EXPECT_EQ(lobbyOpenAtEntry, std::vector<bool>{false});
    // The money controller hears the entry before this test's recorder does and sets pause mode
    // inside that dispatch.
    EXPECT_EQ(heard, (std::vector<std::string>{"UI:SetStatus=2", "Ctrl:EnterCoreGame",
                                               "Ctrl:BackBtn=true", "UI:FlightOpen"}));
    EXPECT_EQ(BarMode(), 2);
    EXPECT_TRUE(Bar()->ui()->isGameScene);
    EXPECT_TRUE(ProjectApp::MMGlobal::IsGameScence);
    EXPECT_NE(Engine::SceneObject::Find("[GamePlay]"), nullptr);

    // Back to the lobby from play: a new lobby, the bar in lobby mode and out of game mode.
    heard.clear();
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_MainUI_Open);
    RunFrames(2);
    EXPECT_TRUE(LobbyOpen());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"UI:SetStatus=0", "UI:FlightClose", "Ctrl:BackBtn=false"}));
    EXPECT_EQ(BarMode(), 0);
    EXPECT_FALSE(Bar()->ui()->isGameScene);
    EXPECT_FALSE(ProjectApp::MMGlobal::IsGameScence);
}

TEST_F(LobbyAndTitleBarTest, ASecondPlayShowsTheSamePlayRootAgain) {
    Click(Lobby()->ui()->ui->btn_play);
    RunFrames(1);
    Engine::SceneObject* root = Engine::SceneObject::Find("[GamePlay]");
    ASSERT_NE(root, nullptr);
    root->SetActive(false);
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_MainUI_Open);
    RunFrames(1);
    Click(Lobby()->ui()->ui->btn_play);
    RunFrames(1);
    EXPECT_EQ(Engine::SceneObject::Find("[GamePlay]"), root);
    EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(LobbyAndTitleBarTest, OpeningAnOpenLobbySendsNothing) {
    ProjectApp::MainUI* before = Lobby()->ui();
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_MainUI_Open);
    RunFrames(1);
    EXPECT_EQ(Lobby()->ui(), before);
    EXPECT_TRUE(heard.empty());
}

// The back button returns to play when the bar was reached from play, else to the lobby.
TEST_F(LobbyAndTitleBarTest, BackButtonReturnsToPlayOnlyInGameMode) {
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_BackBtn, std::any(true));
    heard.clear();
    Click(BarInfo()->btn_back);
    EXPECT_EQ(heard, (std::vector<std::string>{"UI:PassAni=true", "UI:CloseRedeem",
                                               "UI:SetStatus=2", "UI:ChristmasClose"}));
    EXPECT_EQ(BarMode(), 2);

    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_BackBtn, std::any(false));
    heard.clear();
    Click(BarInfo()->btn_back);
    EXPECT_EQ(heard, (std::vector<std::string>{"Ctrl:BackToMain", "UI:ChristmasClose"}));
}

TEST_F(LobbyAndTitleBarTest, CoinCounterClosesTheLobbyAndAsksForTheShop) {
    Click(BarInfo()->com_coins->btn_coin);
    RunFrames(1);
    EXPECT_FALSE(LobbyOpen());
    // The shop sets the title bar to its profile state while its open message is dispatched.
    EXPECT_EQ(heard, (std::vector<std::string>{"UI:MainClose", "UI:SetStatus=1", "UI:OpenRedeem"}));
}

TEST_F(LobbyAndTitleBarTest, CountersShowTheBalancesOfTheLogin) {
    // The login reply holds 3400 coins, 1.25 dollars of cash and the gift switch on.
    EXPECT_EQ(BarInfo()->com_coins->text_coin->Text(), "3400");
    EXPECT_TRUE(BarInfo()->com_gpCard->Visible());
    EXPECT_EQ(BarInfo()->com_gpCard->text_coin->Text(), "Rp17.856");
    // A coin count-up owns the counter; a balance change then leaves it alone.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_AutoUpdateCredit, std::any(false));
    BarInfo()->com_coins->text_coin->SetText("counting");
    QuorelCore::ModelDispatcher::Instance()->Dispatch(ProjectApp::ModelMsg::Database_UpdateCredit);
    EXPECT_EQ(BarInfo()->com_coins->text_coin->Text(), "counting");
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_AutoUpdateCredit, std::any(true));
    QuorelCore::ModelDispatcher::Instance()->Dispatch(ProjectApp::ModelMsg::Database_UpdateCredit);
    EXPECT_EQ(BarInfo()->com_coins->text_coin->Text(), "3400");
}

// With the gift switch on and no timed cash mode, the lobby's cash shop opens the e-wallet list
// and leaves the lobby open.
TEST_F(LobbyAndTitleBarTest, CashShopLeavesTheLobbyOpenAndTheBarChoosesTheScreen) {
    const UI::MM508_main::com_main* lobby = Lobby()->ui()->ui;
    EXPECT_FALSE(lobby->btn_shop->Visible());
    EXPECT_TRUE(lobby->btn_paypleShop->Visible());
    Click(lobby->btn_paypleShop);
    RunFrames(1);
    EXPECT_TRUE(LobbyOpen());
    EXPECT_EQ(heard, (std::vector<std::string>{"UI:PaypleRedeem"}));
}

TEST_F(LobbyAndTitleBarTest, PayloadsOfAnotherTypeAreIgnored) {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus,
                                                       std::any(std::string("2")));
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_BackBtn);
    EXPECT_EQ(BarMode(), 0);
    EXPECT_FALSE(Bar()->ui()->isGameScene);
}

TEST(RupiahTextTest, DollarsBecomeWholeRupiahGroupedInThrees) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {0.1, "1.428"}, {2.5, "35.712"}, {0.00001, "0"}, {100.0, "1.428.500"}};
    for (const auto& [dollars, text] : cases) {
        EXPECT_EQ(ProjectApp::MMCtrl::GetString(dollars), text) << dollars;
    }
}

}  // namespace
