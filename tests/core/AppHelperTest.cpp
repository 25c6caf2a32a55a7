#include "core/application/AppHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/app/AppGlobal.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/app/LogConsole.h"
#include "net/LoginCtrl.h"
#include "net/account/UpdateUIData.h"
#include "net/WSNetMgr.h"
#include "support/EngineFixture.h"

using ProjectApp::UICtrlMsg;
using ProjectApp::UpdateUIData;
using ProjectApp::Protocol::Update;
using QuorelCore::AppHelper;
using QuorelCore::Payload;
using QuorelCore::UICtrlDispatcher;

namespace {

class AppHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (uint32_t id : {UICtrlMsg::UpdateUI_ShowNeed, UICtrlMsg::UpdateUI_ShowMust}) {
            UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::Listener<Payload>::FromFunction([this, id](const Payload& p) {
                    seen.push_back({id, p});
                }));
        }
    }
    void TearDown() override { UICtrlDispatcher::Instance()->Clear(); }

    std::vector<std::pair<uint32_t, Payload>> seen;
};

TEST_F(AppHelperTest, NeedUpdateSendsTheRecordWithItsCancelAction) {
    Update update;
    update.ver = "1.2.3";
    update.url = "https://example.invalid/app";
    int cancelled = 0;
    AppHelper::ShowNeedUpdateUI(update, [&] { ++cancelled; });
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(UICtrlMsg::UpdateUI_ShowNeed, seen[0].first);
    const auto* data = std::any_cast<UpdateUIData>(&seen[0].second);
    ASSERT_NE(nullptr, data);
    ASSERT_TRUE(data->update.has_value());
    EXPECT_FALSE(data->update->must);
    EXPECT_EQ("1.2.3", data->update->ver);
    EXPECT_EQ("https://example.invalid/app", data->update->url);
    ASSERT_TRUE(data->cancelFunc);
    data->cancelFunc();
    EXPECT_EQ(1, cancelled);
}

TEST_F(AppHelperTest, MustUpdateSendsTheRecordItself) {
    Update update;
    update.must = true;
    update.md5 = "d41d8cd98f00b204e9800998ecf8427e";
    AppHelper::ShowMustUpdateUI(update);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(UICtrlMsg::UpdateUI_ShowMust, seen[0].first);
    const auto* sent = std::any_cast<Update>(&seen[0].second);
    ASSERT_NE(nullptr, sent);
    EXPECT_TRUE(sent->must);
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", sent->md5);
}

}  // namespace

namespace {

using QuorelCore::AppGlobal;
using QuorelCore::WSNetMgr;

struct ReconnectCase {
    const char* name;
    bool connected;
    bool loginFlag;
    bool loginCtrl;
    bool delayLogining;
    std::vector<std::string> expected;
};

void PrintTo(const ReconnectCase& c, std::ostream* out) {
    *out << c.name;
}

// Records, in one sequence, the two screen requests and the login controller's log lines.
class ShowReconnectUITest : public BrixelTest::EngineFixture,
                            public ::testing::WithParamInterface<ReconnectCase> {
  protected:
    void SetUp() override {
        for (auto [id, name] : {std::pair{UICtrlMsg::ReconnectUI_Open, "ReconnectUI_Open"},
                                std::pair{UICtrlMsg::MumWaitUI_Open, "MumWaitUI_Open"}}) {
            UICtrlDispatcher::Instance()->AddListener(
                id,
                QuorelCore::Listener<Payload>::FromFunction(
                    [this, name = std::string(name)](const Payload&) { seen.push_back(name); }));
        }
        logListener =
            Engine::LogConsole::AddListener([this](Engine::LogType, const std::string& t) {
                if (t.starts_with("[LoginCtrl]")) {
                    seen.push_back(t);
                }
            });
    }
    void TearDown() override {
        Engine::LogConsole::RemoveListener(logListener);
        QuorelCore::ModuleMgr::Instance()->DisposeAllModule();
        UICtrlDispatcher::Instance()->Clear();
        WSNetMgr::Instance()->Dispose();
        AppGlobal::SetIsLoginSucceed(false);
        AppGlobal::IsShowDisconnectionTips = true;
    }

    static void StartLoginCtrl(bool delayLogining) {
        QuorelCore::ModuleMgr::Instance()->AddCtrl("LoginCtrl",
                                                   std::make_unique<ProjectApp::LoginCtrl>());
        QuorelCore::ModuleMgr::Instance()->Init();
        ASSERT_NE(ProjectApp::LoginCtrl::Instance(), nullptr);
        ProjectApp::LoginCtrl::Instance()->isDelayLogining = delayLogining;
    }

    std::vector<std::string> seen;
    int logListener = 0;
};

TEST_P(ShowReconnectUITest, OpensTheScreensAndStartsALoginInTheirOrder) {
    const ReconnectCase& c = GetParam();
    if (c.loginCtrl) {
        StartLoginCtrl(c.delayLogining);
    }
    WSNetMgr::Instance()->isConnected = c.connected;
    AppGlobal::SetIsLoginSucceed(c.loginFlag);
    AppGlobal::IsShowDisconnectionTips = false;

    AppHelper::ShowReconnectUI();

    EXPECT_TRUE(AppGlobal::IsShowDisconnectionTips);
    EXPECT_EQ(seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    States, ShowReconnectUITest,
    ::testing::Values(
        ReconnectCase{"LoggedIn", true, true, true, false, {}},
        ReconnectCase{"Disconnected",
                      false,
                      false,
                      true,
                      false,
                      {"ReconnectUI_Open", "[LoginCtrl]ConnectLogin", "MumWaitUI_Open"}},
        // The flag alone is not a login: the socket is down.
        ReconnectCase{"DroppedAfterLogin",
                      false,
                      true,
                      true,
                      false,
                      {"ReconnectUI_Open", "[LoginCtrl]ConnectLogin", "MumWaitUI_Open"}},
        // Connected but not logged in: the login is on its way, nothing more to start.
        ReconnectCase{"ConnectedNotLoggedIn", true, false, true, false, {"ReconnectUI_Open"}},
        ReconnectCase{"WaitingToLogInLater",
                      false,
                      false,
                      true,
                      true,
                      {"ReconnectUI_Open", "MumWaitUI_Open"}},
        ReconnectCase{"NoLoginController",
                      false,
                      false,
                      false,
                      false,
                      {"ReconnectUI_Open", "MumWaitUI_Open"}}),
    [](const ::testing::TestParamInfo<ReconnectCase>& info) { return info.param.name; });

}  // namespace
