/*
 * Follows analytics events from the game's helpers and the statistics controller to their two
 * outlets. A recording bridge turns each event into a line of text in a list owned by the fixture,
 * while attribution calls are picked out of the recorded host calls. The first tests call the
 * helpers directly, and the later ones run the controller from bus messages. Comparing whole lists
 * checks order and number as well as content, so an extra event also fails a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/PreferencesDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "native/BridgeFixture.h"
#include "native/ChannelMgr.h"
#include "native/CoreSDK.h"
#include "native/FBStatisticUtil.h"
#include "native/services/StatisticCtrl.h"
#include "net/session/InfoModel.h"
#include "util/json/JsonCodec.h"

namespace {

using ProjectApp::ChannelMgr;

// A bridge that writes each analytics call it receives as one text.
class EventChannel : public QuorelCore::BaseChannel {
  public:
    // The list belongs to the caller and is held by reference, so it has to outlive the channel.
    explicit EventChannel(std::vector<std::string>& sent) : m_sent(sent) {}
    void onEvent(std::string_view key) override { m_sent.push_back("event " + std::string(key)); }
    void onEventParam(std::string_view key, std::string_view value) override {
        m_sent.push_back("param " + std::string(key) + "=" + std::string(value));
    }
    void onEventValue(std::string_view key, int32_t value, bool isLog) override {
        m_sent.push_back("value " + std::string(key) + "=" + std::to_string(value) +
                         (isLog ? " log" : ""));
    }
    void onFBEvent(std::string_view key) override { m_sent.push_back("fb " + std::string(key)); }
    // The overloads leave different marks, "d=", "s=" or "sum=", so the recorded text shows which
    // one was chosen as well as what it was given.
    void onFBEvent(std::string_view key, double value) override {
        m_sent.push_back("fb " + std::string(key) +
                         " d=" + QuorelCore::TextFormat::DoubleText(value));
    }
    void onFBEvent(std::string_view key, std::string_view value) override {
        m_sent.push_back("fb " + std::string(key) + " s=" + std::string(value));
    }
    void onFBEvent(std::string_view key, double sum, std::string_view json) override {
        m_sent.push_back("fb " + std::string(key) + " sum=" +
                         QuorelCore::TextFormat::DoubleText(sum) + " " + std::string(json));
    }

  private:
    std::vector<std::string>& m_sent;
};

class StatisticsTest : public BrixelTest::BridgeFixture {
  protected:
    // The bridge is replaced before the core SDK starts. Clearing the calls last keeps those made
    // during start-up out of UserCalls.
    void SetUp() override {
        QuorelCore::Channel::Init(std::make_shared<EventChannel>(sent));
        QuorelCore::CoreSDK::Init();
        Host::AndroidHost::ClearCalls();
    }
    void TearDown() override { QuorelCore::CoreSDK::Dispose(); }

    static std::vector<std::string> UserCalls() {
        std::vector<std::string> calls;
        for (const Host::HostCall& call : Host::AndroidHost::Calls()) {
            // Keeps only calls made on the attribution class. The at() calls below throw when
            // there are fewer than two arguments, so this suits two-argument events and would drop
            // the rest of a longer one.
            if (call.target == Host::AndroidHost::EventsClassName) {
                calls.push_back(call.method + " " + Host::ValueText(call.args.at(0)) + " " +
                                Host::ValueText(call.args.at(1)));
            }
        }
        return calls;
    }

    std::vector<std::string> sent;
};

TEST_F(StatisticsTest, TheSixAppEventFormsReachTheBridge) {
    ChannelMgr& mgr = *ChannelMgr::Instance();
    mgr.SendFBEvent("fb_mobile_activate_app");
    mgr.SendFBEvent("a", 2.5);
    mgr.SendFBEvent("b", std::string_view("text"));
    // The map keeps the order of insertion, so "z" is written before "a". The number 1 stays bare
    // in the JSON and the text "x" is quoted.
    mgr.SendFBEvent("c", ChannelMgr::FBParamMap{{"z", 1}, {"a", "x"}});
    mgr.SendFBEvent("d", -1.5, std::string_view("{\"k\":1}"));
    mgr.SendFBEvent("e", 3.0, ChannelMgr::FBParamMap{{"fb_level", "7"}});
    EXPECT_EQ((std::vector<std::string>{"fb fb_mobile_activate_app", "fb a d=2.5", "fb b s=text",
                                        "fb c s={\"z\":1,\"a\":\"x\"}", "fb d sum=-1.5 {\"k\":1}",
                                        "fb e sum=3 {\"fb_level\":\"7\"}"}),
              sent);
}

TEST_F(StatisticsTest, UtilitiesSendTheirFixedNamesAndParameters) {
    ProjectApp::FBStatisticUtil::AchieveLevelEvent("12");
    // The amount is passed on with its sign, so spending 200 arrives as a sum of -200.
    ProjectApp::FBStatisticUtil::SpendCreditsEvent(ProjectApp::FBMoneyType::Credit, "AppCommon_3",
                                                   -200);
    EXPECT_EQ((std::vector<std::string>{
                  "fb fb_mobile_level_achieved s={\"fb_level\":\"12\"}",
                  "fb fb_mobile_spent_credits sum=-200 "
                  "{\"fb_content_type\":\"Credit\",\"fb_content_id\":\"AppCommon_3\"}"}),
              sent);
}

class StatisticCtrlTest : public StatisticsTest {
  protected:
    // The base set-up comes first because the controller sends through the bridge and the core
    // SDK. TearDown goes the other way and disposes the controller while both are still there.
    void SetUp() override {
        StatisticsTest::SetUp();
        ctrl = std::make_unique<ProjectApp::StatisticCtrl>();
        ctrl->Init();
    }
    void TearDown() override {
        ctrl->Dispose();
        StatisticsTest::TearDown();
    }
    // The model is handed over to the module manager, so the test keeps no pointer to it. Call
    // this before the message that makes the controller read the switch.
    void SetGiftSwitch(bool on) {
        auto model = std::make_unique<ProjectApp::InfoModel>();
        model->basic().gifts_switch = on;
        QuorelCore::ModuleMgr::Instance()->AddModel("InfoModel", std::move(model));
    }
    std::unique_ptr<ProjectApp::StatisticCtrl> ctrl;
};

TEST_F(StatisticCtrlTest, CoinFallIsReportedAsSpentCreditsAndARiseIsNot) {
    EXPECT_EQ(ctrl.get(), ProjectApp::StatisticCtrl::Instance());
    auto* bus = QuorelCore::PreferencesDispatcher<double>::Instance();
    // The arguments are the old and then the new value: 1.0 - 2.5 = -1.5 is reported. The second
    // change, from 1.0 to 4.0, is a rise and sends nothing.
    bus->DispatchChange("Preferences_coin", 2.5, 1.0);
    bus->DispatchChange("Preferences_coin", 1.0, 4.0);
    EXPECT_EQ((std::vector<std::string>{
                  "fb fb_mobile_spent_credits sum=-1.5 "
                  "{\"fb_content_type\":\"Coin\",\"fb_content_id\":\"Coin_Null\"}"}),
              sent);
}

TEST_F(StatisticCtrlTest, GiftSwitchOffSendsOnlyTheTurnOnState) {
    // No InfoModel is added in this test, and the switch then counts as off.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Game_Start);
    EXPECT_EQ(std::vector<std::string>{"param PayPal_turn_on=0"}, sent);
    EXPECT_EQ(std::vector<std::string>{"logUserStatus PayPal_turn_on 0"}, UserCalls());
}

TEST_F(StatisticCtrlTest, GiftSwitchOnAddsTheHomepageAndDuration) {
    SetGiftSwitch(true);
    // Time has to pass before the message, so that there is a duration to report.
    Clock().Advance(42.7);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Module_GiftSwitchChange);
    ASSERT_EQ(4u, sent.size());
    EXPECT_EQ("param PayPal_turn_on=1", sent[0]);
    EXPECT_EQ("event Paypal_homepage", sent[1]);
    EXPECT_EQ("event gifts_switch_on", sent[2]);
    // Only the start and end of the text are checked, so the number of seconds is left open. The "
    // log" ending shows that the isLog flag was set.
    EXPECT_TRUE(sent[3].starts_with("value gifts_switch_open_duration=")) << sent[3];
    EXPECT_TRUE(sent[3].ends_with(" log"));
    // Of the four bridge events, only the turn-on state and the homepage also go to attribution.
    // The other two stay with the bridge.
    EXPECT_EQ((std::vector<std::string>{"logUserStatus PayPal_turn_on 1",
                                        "logUserEvent Paypal_homepage 1"}),
              UserCalls());
}

TEST_F(StatisticCtrlTest, RewardEventsGoToBothSinks) {
    ctrl->PayPal_impression();
    ctrl->Redeem_State("pending_reach");
    // Redeem_State uses its argument as the event name, with nothing added. The attribution call
    // carries a fixed value of 1, while the bridge event has no value.
    EXPECT_EQ((std::vector<std::string>{"event PayPal_impression", "event pending_reach"}), sent);
    EXPECT_EQ((std::vector<std::string>{"logUserEvent PayPal_impression 1",
                                        "logUserEvent pending_reach 1"}),
              UserCalls());
}

}  // namespace
