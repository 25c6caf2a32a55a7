// The native sign-in, share and video answers end to end: the host calls the game's receiver, the
// facade re-posts the parsed records, the handlers update the profile on the local game server and
// count the tasks in the player's preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/LogConsole.h"
#include "host/AndroidHost.h"
#include "native/AndroidChannel.h"
#include "native/Channel.h"
#include "net/session/InfoModel.h"
#include "net/session/SessionFixture.h"

namespace {

using namespace std::chrono_literals;
using Host::AndroidHost;
using ProjectApp::CtrlMsg;

// A successful record with every identity field filled in, so that the log check below has
// distinct texts to look for.
constexpr const char* SignIn = R"({"isSuccess":true,"type":"google","id":"g-id-4411",
    "nick":"Ayu","icon":"https://example.invalid/a.png","sex":"f","mobile":"+62811000999",
    "email":"ayu@example.invalid","firebase_token":"fb-secret-token"})";

// Boots a whole session against the local server before each test. Input enters as text through
// the Android host, and the results are read from the log, the held profile and the preferences,
// so the parsing and dispatching in between are exercised too.
class CallbacksAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        // Raised because the tests count and search lines over the whole log, including the long
        // start.
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        ASSERT_TRUE(server.Start());
        UseServer();
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::BindLoginTokenFinish, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                                               [this](const QuorelCore::Payload&) { ++signIns; }));
        // The listener above is added before the session starts, so no finish message can be
        // missed.
        Start(0.1);
        ASSERT_TRUE(RunUntil([this] { return Started(); }, 600, 1.0 / 45, 40s));
        // The Android bridge, whose receiver hears the host (the desktop one answers by itself).
        QuorelCore::Channel::Init(std::make_shared<QuorelCore::AndroidChannel>());
    }

    bool Started() const {
        return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
    }
    void Settle() {
        // The condition is never true, so this runs to its limit. It serves checks that something
        // did not happen, where there is no event to wait for.
        RunUntil([] { return false; }, 2, 1.0 / 45, 5s);
    }
    static int32_t Task(const char* key) {
        const auto& daily =
            ProjectApp::PreferencesMgr::Instance()->Get(ProjectApp::PreferencesField::daily);
        const auto found = daily->find(key);
        // A task that has not been counted yet has no entry, which reads as 0.
        return found != daily->end() ? found->second : 0;
    }

    int signIns = 0;
};

TEST_F(CallbacksAgainstServerTest, BadSignInCallbacksDispatchNothingAndAGoodOneUpdatesTheProfile) {
    // The start may already have sent profile updates, so later counts are compared with this one.
    const std::size_t sentBefore = CountHead("[WSNetMgr]Send: C2S_set_personal");
    for (const char* bad :
         {"not json", R"({"isSuccess":"yes","nick":5})", "null", "", "[]", R"("text")"}) {
        AndroidHost::SendCallback("onLoginBindToken", std::string(bad));
    }
    Settle();
    EXPECT_EQ(signIns, 0);
    EXPECT_EQ(CountHead("[WSNetMgr]Send: C2S_set_personal"), sentBefore);

    AndroidHost::SendCallback("onLoginBindToken", std::string(SignIn));
    ASSERT_TRUE(RunUntil([this] { return signIns == 1; }, 10, 1.0 / 45, 10s))
        << "the bus keeps delivering after the bad ones";
    // Exactly one more request, so none of the bad callbacks was merely delayed.
    EXPECT_EQ(CountHead("[WSNetMgr]Send: C2S_set_personal"), sentBefore + 1);
    auto* info = Model<ProjectApp::InfoModel>("InfoModel");
    ASSERT_TRUE(info->infoData->personal);
    EXPECT_EQ(info->infoData->personal->nick, "Ayu");
    // The number in the sign-in record must not replace the one in the profile.
    EXPECT_NE(info->infoData->personal->mobile, "+62811000999") << "the bound number stays";
    // Searches every captured line, not just those of the handler, because the raw text passes
    // through several layers.
    for (const std::string& line : Log().Texts()) {
        for (const char* secret :
             {"g-id-4411", "+62811000999", "ayu@example.invalid", "fb-secret-token"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(CallbacksAgainstServerTest, RewardedAnswersAndMadeSharesCountInThePreferences) {
    AndroidHost::SendCallback("onVideoAdRewarded", std::string("admob"));
    AndroidHost::SendCallback("shareSuccess", std::string("false"));
    AndroidHost::SendCallback("shareSuccess", std::string("true"));
    // Only the exact text true counts as a share; false and an unknown word are both ignored,
    // which leaves the count at 1.
    AndroidHost::SendCallback("shareSuccess", std::string("maybe"));
    Settle();
    EXPECT_EQ(Task("Watch_N_videos"), 1);
    EXPECT_EQ(Task("Have_N_share"), 1);
}

}  // namespace
