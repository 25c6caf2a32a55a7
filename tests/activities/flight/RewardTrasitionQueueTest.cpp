/*
 * Checks the order in which reward flights play and that each one completes exactly once. Every
 * flight's callback adds its name to done, so that list records the order of completion. The cases
 * cover flights that wait, flights asked for from inside a completion, the application's quit, the
 * close message, a request without a record and an overlay that cannot open. The last case
 * replaces the fixture's controller with one whose screen names a missing package.
 */
#include "activities/flight/RewardTrasitionUICtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RewardFlightFixture.h"
#include "activities/flight/RewardTrasitionUI.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"

namespace {

using ProjectApp::RewardTrasitionInfo;
using ProjectApp::RewardTrasitionUI;
using ProjectApp::RewardTrasitionUICtrl;
using ProjectApp::RewardType;

// Must match the controller's log text exactly, since the test looks for it in the captured log.
constexpr const char* kCannotOpen =
    "[RewardTrasitionUICtrl]The flight overlay cannot open; the flight completes without it";

class RewardTrasitionQueueTest : public BrixelTest::RewardFlightFixture {
  protected:
    RewardTrasitionInfo Flight(const std::string& name, RewardType type = RewardType::Credits) {
        RewardTrasitionInfo info;
        info.RewardType = type;
        // The name is captured by value because the callback runs long after this call's argument
        // is gone.
        info.callback = [this, name] { done.push_back(name); };
        return info;
    }
    // "first", whose completion asks for the flight "asked by first".
    RewardTrasitionInfo FlightAskingForAnother() {
        RewardTrasitionInfo first = Flight("first");
        first.callback = [this] {
            done.push_back("first");
            Fly(Flight("asked by first"));
        };
        return first;
    }
    std::vector<std::string> done;
};

TEST_F(RewardTrasitionQueueTest, FlightsAskedForWhileOnePlaysWaitAndPlayInTurn) {
    Fly(Flight("first", RewardType::GpCard));
    RewardTrasitionUI* first = Overlay();
    ASSERT_NE(first, nullptr);
    Fly(Flight("second", RewardType::Credits));
    Fly(Flight("third", RewardType::Phone));
    EXPECT_EQ(Overlay(), first);
    // The flight in the air is not counted: of the three asked for, two are waiting.
    EXPECT_EQ(flights.WaitingCount(), 2u);
    EXPECT_TRUE(done.empty());

    // One call ends the flight in play and starts the next, so the waiting count drops from 2 to 1
    // and the icon changes to the coin.
    PastFlight();
    EXPECT_EQ(done, (std::vector<std::string>{"first"}));
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->gld_reward[0]->Url(), "ui://A001_commonModule/img_coin");
    EXPECT_EQ(flights.WaitingCount(), 1u);

    PastFlight();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->gld_reward[0]->Url(), "ui://A000_common/icon_phone");
    PastFlight();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(flights.IsPlaying());
    PastFlight();
    EXPECT_EQ(done.size(), 3u);
}

TEST_F(RewardTrasitionQueueTest, AFlightAskedForByACompletionWaitsBehindTheOnesAlreadyWaiting) {
    Fly(FlightAskingForAnother());
    Fly(Flight("second"));
    // Three flights need three rounds; the fourth is spare and would show a repeated completion.
    for (int i = 0; i < 4; ++i) {
        PastFlight();
    }
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "asked by first"}));
}

// Rewards are paid when their flight lands: at the quit, the flight in play and the waiting ones
// land at once, in turn, and a flight a completion asks for then lands at once too.
TEST_F(RewardTrasitionQueueTest, AtTheQuitEveryFlightNotYetLandedCompletesOnceInTurn) {
    Fly(FlightAskingForAnother());
    Fly(Flight("second"));
    Fly(Flight("third"));
    ASSERT_EQ(flights.WaitingCount(), 2u);
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::App_Quit);
    // Unlike in normal play, the flight asked for by the first completion comes before "second":
    // during the quit it lands inside that completion instead of joining the queue.
    EXPECT_EQ(done, (std::vector<std::string>{"first", "asked by first", "second", "third"}));
    EXPECT_EQ(flights.WaitingCount(), 0u);
    PastFlight();
    PastFlight();
    EXPECT_EQ(done.size(), 4u) << "none completes twice";
}

TEST_F(RewardTrasitionQueueTest, CloseMessageEndsTheFlightOnceAndTheNextOneStarts) {
    Fly(Flight("first"));
    Fly(Flight("second"));
    Send(ProjectApp::UICtrlMsg::C_CloseRewardTrasitionUI);
    EXPECT_EQ(done, (std::vector<std::string>{"first"}));
    // The coin counter must be back under the title bar once its flight is closed.
    EXPECT_EQ(coins->Parent(), bar) << coins->Parent()->name;
    // The close completes the first flight at once, but the next overlay gets two frames to
    // appear.
    RunFrames(2);
    ASSERT_NE(Overlay(), nullptr);
    Send(ProjectApp::UICtrlMsg::C_CloseRewardTrasitionUI);
    // The second close finds no flight in play and must not complete "second" again.
    Send(ProjectApp::UICtrlMsg::C_CloseRewardTrasitionUI);
    PastFlight();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RewardTrasitionQueueTest, AnOpenWithoutARecordIsLoggedAndLeavesTheQueueAlone) {
    // The payload holds a string instead of a flight record, so the request is logged and dropped;
    // the flight sent next plays as usual.
    Send(ProjectApp::UICtrlMsg::C_OpenRewardTrasitionUI, QuorelCore::Payload(std::string("x")));
    EXPECT_TRUE(log.Has("[RewardTrasitionUICtrl]Open Without RewardTrasitionInfo"));
    EXPECT_EQ(Overlay(), nullptr);
    Fly(Flight("after"));
    EXPECT_NE(Overlay(), nullptr);
    PastFlight();
    EXPECT_EQ(done, (std::vector<std::string>{"after"}));
}

// An overlay whose package is not there: the screen manager refuses to open it.
class UnopenableUI : public RewardTrasitionUI {
  public:
    using RewardTrasitionUI::RewardTrasitionUI;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override {
        RewardTrasitionUI::SetUIInfo(info);
        // Set after the base call, which would otherwise put its own package name back.
        info.packageName = "MM202_rewardAniMissing";
    }
};

// Replaces only the screen that gets made, so the queueing and completion under test remain those
// of RewardTrasitionUICtrl.
class UnopenableCtrl : public RewardTrasitionUICtrl {
  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override { return CreateUI<UnopenableUI>(); }
};

class RewardTrasitionUnopenableTest : public RewardTrasitionQueueTest {
  protected:
    RewardTrasitionUnopenableTest() {
        // Only the failing controller listens.
        flights.Dispose();
        broken.ctrlName = "RewardTrasitionUICtrl";
        broken.Init();
    }
    // The base fixture disposes only its own controller, so this one has to stop listening here.
    ~RewardTrasitionUnopenableTest() override { broken.Dispose(); }
    UnopenableCtrl broken;
};

TEST_F(RewardTrasitionUnopenableTest, AFlightWhoseOverlayCannotOpenStillCompletesOnce) {
    Fly(FlightAskingForAnother());
    Fly(Flight("second"));
    // Each completes as it is asked for, the one its predecessor asked for included.
    EXPECT_EQ(done, (std::vector<std::string>{"first", "asked by first", "second"}));
    EXPECT_TRUE(log.Has(kCannotOpen));
    // Overlay() asks the fixture's disposed controller, so the failing one is queried directly.
    EXPECT_EQ(broken.ui(), nullptr);
    EXPECT_FALSE(broken.IsPlaying());
    EXPECT_EQ(broken.WaitingCount(), 0u);
    // A failed opening must leave nothing behind: the counter stays in the title bar and the world
    // takes taps.
    EXPECT_EQ(coins->Parent(), bar);
    EXPECT_TRUE(WorldTapsOn());
    PastFlight();
    EXPECT_EQ(done.size(), 3u);
}

}  // namespace
