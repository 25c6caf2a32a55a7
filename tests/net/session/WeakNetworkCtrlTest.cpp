/*
 * Checks how the controller decides between online and offline play, and which preference fields
 * it sends. The first fixture runs the game without a server and covers the decisions made while
 * logged out. The second builds on it, replaces the channel's sender with one that records, and
 * forces the connected and logged-in state, so that the sent text can be compared exactly. The
 * weak-build flag and the connection hooks are static, so each fixture puts back what it changed
 * in TearDown.
 */
#include <gtest/gtest.h>

#include <vector>

#include <string>
#include <string_view>

#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "net/ReconnectUICtrl.h"
#include "net/WSNetMgr.h"
#include "net/WeakNetworkCtrl.h"
#include "net/session/SessionFixture.h"
#include "util/json/JsonCodec.h"

namespace {

using QuorelCore::AppFacade_Frame;
using QuorelCore::Json;

// The game up without a server, so the player is not logged in.
class WeakNetworkCtrlTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Start();
        weak = Ctrl<ProjectApp::WeakNetworkCtrl>("WeakNetworkCtrl");
        ASSERT_NE(weak, nullptr);
    }
    void TearDown() override { AppFacade_Frame::IsWeakNetwork = false; }

    ProjectApp::WeakNetworkCtrl* weak = nullptr;
};

TEST_F(WeakNetworkCtrlTest, TheReconnectScreenIsHeldBackOnlyInAnOfflinePlayableWeakBuild) {
    struct Case {
        bool weakBuild;
        bool needNetLogin;
        bool canOffline;
        bool shows;
    };
    // The third row, with a login needed, and the fourth, with offline play ruled out, each change
    // one value of the second, the one row that holds the screen back.
    const std::vector<Case> cases = {{false, false, true, true},
                                     {true, false, true, false},
                                     {true, true, true, true},
                                     {true, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weakBuild << c.needNetLogin << c.canOffline);
        AppFacade_Frame::IsWeakNetwork = c.weakBuild;
        weak->isNeedNetLogin = c.needNetLogin;
        weak->isCanOfflineMode = c.canOffline;
        EXPECT_EQ(weak->IsCanShowReconnectUI(), c.shows);
    }
}

TEST_F(WeakNetworkCtrlTest, OutsideWeakBuildsTheOfflineModeIsOff) {
    weak->isCanOfflineMode = true;
    // Asking is not a plain read: outside a weak build the call also clears the field that was set
    // above, as the next line checks.
    EXPECT_FALSE(weak->IsCanOfflineMode());
    EXPECT_FALSE(weak->isCanOfflineMode);
    EXPECT_EQ(weak->ReadLocalCacheS2CRegLoginMsg(), nullptr);
    EXPECT_FALSE(weak->IsCanOfflineLogin());
    weak->SetIsInWeakNetworkMode(false);
    EXPECT_TRUE(Log().Has("[WeakNetworkCtrl]IsInWeakNetworkMode: False"));
}

TEST_F(WeakNetworkCtrlTest, EveryHolderMustLetGoBeforeTheGameMayGoOfflineAgain) {
    const std::size_t connects = CountHead("[LoginCtrl]ConnectLogin");
    weak->EnableHoldNetOnline();
    weak->EnableHoldNetOnline();
    // Not logged in: each hold asks for the reconnect screen and a login.
    EXPECT_EQ(CountHead("[LoginCtrl]ConnectLogin"), connects + 2);
    EXPECT_TRUE(IsOpen(UICtrl<ProjectApp::ReconnectUICtrl>("ReconnectUICtrl")));

    // Two holds need two releases: the first leaves the count at 1 and the login still required,
    // the second brings it to 0. The third must stop at 0, since at -1 the next hold would only
    // reach 0 and hold nothing.
    weak->EndHoldNetOnline();
    EXPECT_TRUE(weak->isNeedNetLogin);
    weak->EndHoldNetOnline();
    EXPECT_FALSE(weak->isNeedNetLogin);
    weak->EndHoldNetOnline();
    EXPECT_EQ(weak->holdNetOnlineRefCount, 0);
    EXPECT_FALSE(weak->isNeedNetLogin);
}

TEST_F(WeakNetworkCtrlTest, DifferencesAreNotSentWhileLoggedOut) {
    // The two documents differ, so false can only come from being logged out; equal documents sent
    // while logged in count as done and give true.
    EXPECT_FALSE(weak->ComparisonUpdateServerPreferences(Json::parse(R"({"exp":1})"),
                                                         Json::parse(R"({"exp":2})")));
}

}  // namespace

namespace {

// Logged in over a stand-in socket that keeps what is sent and accepts when told.
class WeakNetworkDifferencesTest : public WeakNetworkCtrlTest {
  protected:
    void SetUp() override {
        // The base comes first: it launches the game and finds the controller, and the state
        // forced below has to be applied to the running game.
        WeakNetworkCtrlTest::SetUp();
        QuorelCore::WSNetMgr* net = QuorelCore::WSNetMgr::Instance();
        net->SetSender([this](std::string_view type, const std::string& json) {
            sent.push_back(std::string(type) + " " + json);
            return accept;
        });
        net->isConnected = true;
        QuorelCore::AppGlobal::IsConnectionLive = +[] { return true; };
        QuorelCore::AppGlobal::m_isLoginSucceed = true;
    }
    void TearDown() override {
        // The sender captures this fixture, so it must be gone before the fixture is destroyed.
        QuorelCore::WSNetMgr::Instance()->SetSender(nullptr);
        QuorelCore::WSNetMgr::Instance()->isConnected = false;
        QuorelCore::AppGlobal::IsConnectionLive = savedLive;
        WeakNetworkCtrlTest::TearDown();
    }

    std::vector<std::string> sent;
    bool accept = true;
    // Initialised when the fixture is constructed, before SetUp replaces the hook, so it holds the
    // value to restore.
    bool (*savedLive)() = QuorelCore::AppGlobal::IsConnectionLive;
};

TEST_F(WeakNetworkDifferencesTest, OnlyNewAndChangedTopLevelFieldsAreSent) {
    const Json before = Json::parse(R"({"exp":1,"list":[1,2],"name":"x","gone":5})");
    // The comparison goes by top-level field: list changed in one element and is sent whole, added
    // is sent although its value is null, exp and name are equal and left out. A field that only
    // the old document has, here gone, is not mentioned at all.
    EXPECT_TRUE(weak->ComparisonUpdateServerPreferences(
        before, Json::parse(R"({"exp":1,"list":[1,3],"name":"x","added":null})")));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
              R"(C2S_preferences {"type":"C2S_preferences","data":{"list":[1,3],"added":null}})");

    // Nothing changed: nothing to send, and that counts as done.
    EXPECT_TRUE(weak->ComparisonUpdateServerPreferences(before, before));
    EXPECT_EQ(sent.size(), 1u);

    // A refused send is reported.
    accept = false;
    EXPECT_FALSE(weak->ComparisonUpdateServerPreferences(before, Json::parse(R"({"exp":2})")));
}

}  // namespace
