/*
 * Drives the ticker controller with dispatched messages and simulated time, and checks which of
 * the screen's two text fields is scrolling, where it stands and what it says. An arrival is
 * queued in the model and opens the screen; after the open transition a field takes the text and
 * moves left from x 640 at 200 units a second. Fields in use sit in useTextFieldList, the earliest
 * first, and return to the start once they have left. Many checks come just before and just after
 * a computed moment, so they depend on the speed, on the gap of 250 and on the widths the tests
 * fix.
 */
#include "activities/ticker/BroadcastUICtrl.h"

#include <gtest/gtest.h>

#include <memory>

#include "TickerFixture.h"
#include "core/app/App.h"
#include "core/app/QCApplication.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/MainThreadMsg.h"
#include "data/tables/app/DormantSwitches.h"
#include "engine/scene/SceneObject.h"
#include "native/common/CommonGlobal.h"
#include "toolkit/Window.h"

namespace {

using BrixelTest::Record;
using ProjectApp::BroadcastUI;
using ProjectApp::BroadcastUICtrl;
using ProjectApp::CommonConst;

class BroadcastUICtrlTest : public BrixelTest::TickerFixture {};

TEST_F(BroadcastUICtrlTest, AnArrivalOpensTheTickerOnTheHighestLayerAndScrollsItsText) {
    Add("Player7 won $1");
    BroadcastUI* open = ticker.ui();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->text_broadcast1, nullptr);
    ASSERT_NE(open->text_broadcast2, nullptr);
    EXPECT_EQ(open->baseGObj->Parent(), mgr->GetLayerWindow(6));
    EXPECT_GT(OpenTime(), 0.0f);
    // The line waits for the open transition.
    EXPECT_TRUE(ticker.useTextFieldList.empty());
    OpenFully();
    ASSERT_EQ(ticker.useTextFieldList.size(), 1u);
    EXPECT_EQ(ticker.useTextFieldList[0], open->text_broadcast1);
    EXPECT_EQ(open->text_broadcast1->Text(), "Player7 won $1");
    const float x = open->text_broadcast1->X();
    RunFor(0.5);
    // Half a second at 200 units a second is 100 units to the left; the margin of 4 is worth 0.02
    // s of travel.
    EXPECT_NEAR(open->text_broadcast1->X(), x - 100, 4);
    EXPECT_EQ(open->text_broadcast1->Y(), 61);
}

TEST_F(BroadcastUICtrlTest, TheNextLineFollowsAtTheGapAndALineLeavesPastItsWidth) {
    Add("first");
    Add("second");
    OpenFully();
    BroadcastUI* open = ticker.ui();
    ASSERT_NE(open, nullptr);
    Toolkit::TextField* first = open->text_broadcast1;
    ASSERT_EQ(first->Text(), "first");
    // A fixed width makes the times below independent of how wide the font draws the text.
    SetWidth(first, 400);
    // 640 - 400 - 250 = -10 is reached after 650 / 200 = 3.25 s.
    RunFor(3.2);
    EXPECT_EQ(ticker.useTextFieldList.size(), 1u);
    // OpenFully ran 0.02 s beyond the transition, so the check above came at about 3.22 s at most,
    // and this step crosses 3.25 s.
    RunFor(0.1);
    ASSERT_EQ(ticker.useTextFieldList.size(), 2u);
    EXPECT_EQ(ticker.useTextFieldList[1], open->text_broadcast2);
    EXPECT_EQ(open->text_broadcast2->Text(), "second");
    EXPECT_EQ(ticker.mBroadcaseEventList.size(), 2u);
    // Fully past the left edge (x <= -400) after 1040 / 200 = 5.2 s; it goes back to the start.
    RunFor(1.85);
    EXPECT_EQ(ticker.useTextFieldList.size(), 2u);
    // The runs so far add up to 3.2 + 0.1 + 1.85 = 5.15 s, just short of the exit; this one
    // carries the first line over it.
    RunFor(0.1);
    ASSERT_EQ(ticker.useTextFieldList.size(), 1u);
    EXPECT_EQ(ticker.useTextFieldList[0], open->text_broadcast2);
    EXPECT_EQ(first->X(), 640);
    EXPECT_EQ(first->Y(), 61);
    // The second line is still scrolling, and the ticker closes only when no line is left.
    EXPECT_FALSE(open->IsClosing());
}

TEST_F(BroadcastUICtrlTest, AFreedLineTakesTheNextQueuedTextInTurn) {
    Add("a");
    OpenFully();
    BroadcastUI* open = ticker.ui();
    ASSERT_NE(open, nullptr);
    SetWidth(open->text_broadcast1, 100);
    // Past its gap (640 - 100 - 250 = 290, after 1.75 s) with nothing queued: no second line.
    RunFor(2.0);
    EXPECT_EQ(ticker.useTextFieldList.size(), 1u);
    // A later arrival is taken at the next frame by the still-last line.
    Add("b");
    RunFrames(1);
    ASSERT_EQ(ticker.useTextFieldList.size(), 2u);
    EXPECT_EQ(open->text_broadcast2->Text(), "b");
    SetWidth(open->text_broadcast2, 100);
    // The first line leaves (x <= -100 after 3.7 s); then a third text takes the freed first line.
    RunFor(1.8);
    ASSERT_EQ(ticker.useTextFieldList.size(), 1u);
    Add("c");
    // "b" had already scrolled 1.8 s when "c" arrived, past its own gap at 1.75 s, so "c" can
    // start at once. After this run "b" stands at about 3.6 s, still short of leaving at 3.7 s,
    // which is why both lines are in use.
    RunFor(1.8);
    ASSERT_EQ(ticker.useTextFieldList.size(), 2u);
    EXPECT_EQ(ticker.useTextFieldList[1], open->text_broadcast1);
    EXPECT_EQ(open->text_broadcast1->Text(), "c");
}

TEST_F(BroadcastUICtrlTest, TheLastLineLeavingClosesTheTickerAndAnArrivalThenReopensLater) {
    Add("only");
    OpenFully();
    BroadcastUI* open = ticker.ui();
    ASSERT_NE(open, nullptr);
    SetWidth(open->text_broadcast1, 60);
    RunFor(3.6);  // 700 / 200 = 3.5 s
    EXPECT_TRUE(ticker.useTextFieldList.empty());
    ASSERT_TRUE(open->IsClosing());
    // An arrival while closing waits: the same screen is still closing.
    Add("later");
    EXPECT_EQ(ticker.ui(), open);
    const float close = open->tra_broadcastClose->TotalDuration();
    // The next run lasts close + 0.05 s and must end before the reopening at 1.5 s. With a close
    // time under 1.4 s it ends before 1.45 s, so the missing screen can still be observed.
    ASSERT_LT(close, 1.4f);
    RunFor(close + 0.05);
    EXPECT_EQ(ticker.ui(), nullptr);
    EXPECT_FALSE(mgr->IsExistUI("BroadcastUI"));
    // 1.5 s after the arrival a new ticker opens and shows it.
    RunFor(1.5 - close);
    BroadcastUI* reopened = ticker.ui();
    ASSERT_NE(reopened, nullptr);
    OpenFully();
    ASSERT_EQ(ticker.useTextFieldList.size(), 1u);
    EXPECT_EQ(reopened->text_broadcast1->Text(), "later");
}

TEST_F(BroadcastUICtrlTest, ServerBroadcastsAreShownAndOnesWithAnErrorAreNot) {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    ASSERT_NE(net, nullptr);
    auto refused = std::make_shared<ProjectApp::Protocol::S2C_broadcast>();
    // The record itself is complete, so the error text is the only thing that can keep it out of
    // the queue.
    refused->err = "NOT ALLOWED";
    refused->data = Record("refused");
    net->Dispatch(refused);
    RunFrames(2);
    EXPECT_EQ(ticker.ui(), nullptr);
    EXPECT_TRUE(model.broadcastList.empty());
    auto news = std::make_shared<ProjectApp::Protocol::S2C_broadcast>();
    news->data = Record("Check In/Ann");
    net->Dispatch(news);
    RunFrames(1);
    ASSERT_NE(ticker.ui(), nullptr);
    OpenFully();
    // The expected text comes from the model's own rewriting with the current gift switch, so the
    // check holds for either setting.
    EXPECT_EQ(ticker.ui()->text_broadcast1->Text(),
              ProjectApp::BroadcastModel::CheckInText(
                  "Check In/Ann", ProjectApp::CommonGlobal::Instance()->GiftSwitch()));
}

TEST_F(BroadcastUICtrlTest, AnAnnouncementWhileTheFunctionIsOffWaitsForItsEnabling) {
    CommonConst::SetOpenBroadcastFunc(false);
    Add("waiting");
    EXPECT_EQ(ticker.ui(), nullptr);
    // The text is queued even though no screen opens, which is what lets the enabling find it
    // later.
    EXPECT_EQ(model.broadcastList.size(), 1u);
    CommonConst::SetOpenBroadcastFunc(true);  // announces 190014
    ASSERT_NE(ticker.ui(), nullptr);
    OpenFully();
    EXPECT_EQ(ticker.ui()->text_broadcast1->Text(), "waiting");
}

TEST_F(BroadcastUICtrlTest, AnAnnouncementWithoutFocusIsShownWhenFocusReturns) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("app");
    auto* app = holder->AddComponent<QuorelCore::QCApplication>();
    QuorelCore::App::currApplication = app;
    app->IsAppFocus = false;
    Add("while away");
    EXPECT_EQ(ticker.ui(), nullptr);
    // The flag is set before the message goes out, so a listener that reads it finds the focus
    // already back.
    app->IsAppFocus = true;
    QuorelCore::MainThreadDispatcher::Instance()->Dispatch(
        QuorelCore::MainThreadMsg::App_Focus_True, true);
    RunFrames(1);
    ASSERT_NE(ticker.ui(), nullptr);
    OpenFully();
    EXPECT_EQ(ticker.ui()->text_broadcast1->Text(), "while away");
    // currApplication is global, so it is cleared to keep this test's component out of later ones.
    QuorelCore::App::currApplication = nullptr;
}

// Built on the plain engine fixture because TickerFixture turns the switch on and starts its
// controller in its constructor, too early for a test to turn it off.
class BroadcastUICtrlSwitchTest : public BrixelTest::EngineSingletonFixture {};

TEST_F(BroadcastUICtrlSwitchTest, WithTheSwitchOffTheControllerListensToNothing) {
    // Must come before Init, since the switch decides there whether the controller starts
    // listening.
    ProjectApp::DormantSwitches::BroadcastUI = false;
    ASSERT_FALSE(BroadcastUICtrl::IsBroadcastUIOn());
    ProjectApp::BroadcastModel model;
    BroadcastUICtrl ticker;
    ticker.ctrlName = "BroadcastUICtrl";
    ticker.Init();
    // With a model attached, a controller that did listen would have a queue to put the text in,
    // so the empty queue below means something.
    ticker.model = &model;
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::AddBroadcast,
                                                     QuorelCore::Payload(BrixelTest::Record("x")));
    EXPECT_TRUE(model.broadcastList.empty());
    EXPECT_EQ(ticker.ui(), nullptr);
    ticker.Dispose();
}

}  // namespace
