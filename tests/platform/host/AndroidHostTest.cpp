#include "host/AndroidHost.h"
#include "host/Toast.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/Device.h"
#include "host/Clipboard.h"
#include "host/MessageQueue.h"
#include "host/PlayerActivity.h"
#include "host/Vibrator.h"
#include "support/EngineFixture.h"

namespace {

using Host::AndroidHost;
using Host::Value;
using Host::Values;

class AndroidHostTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        activity = AndroidHost::GetStaticField(AndroidHost::PlayerClassName, "currentActivity");
        receiverId = Host::MessageQueue::SetReceiver(
            std::string(AndroidHost::ReceiverObjectName),
            [this](std::string_view method, const std::optional<std::string>& text) {
                received.emplace_back(std::string(method), text.value_or("<null>"));
                receivedOn = std::this_thread::get_id();
            });
    }
    void TearDown() override { Host::MessageQueue::RemoveReceiver(receiverId); }

    Value Call(std::string_view native, Values args = {}) {
        return activity->Call("vanto_" + std::string(native), args);
    }

    std::shared_ptr<Host::HostObject> activity;
    int receiverId = 0;
    std::vector<std::pair<std::string, std::string>> received;
    std::thread::id receivedOn;
};

using Received = std::vector<std::pair<std::string, std::string>>;

TEST_F(AndroidHostTest, ActivityAnswersSeventyMethodsAndRecordsEachCall) {
    EXPECT_EQ(70u, Host::PlayerActivity::MethodCount());
    Call("toast", {std::string("Copied")});
    const std::vector<Host::HostCall> toasts = AndroidHost::CallsOf("vanto_toast");
    ASSERT_EQ(1u, toasts.size());
    EXPECT_EQ(Values{std::string("Copied")}, toasts[0].args);
}

TEST_F(AndroidHostTest, DefaultFactsAreTheDesktopBridgeAnswers) {
    const std::vector<std::pair<std::string, Value>> cases = {
        {"lang", std::string("@in")},
        {"dev_fac", std::string("dell")},
        {"sdk_int", int32_t{26}},
        {"dev_model", std::string("alien")},
        {"isRoot", false},
        {"isProxy", true},
        {"isVPN", true},
        {"ver_code", int32_t{1}},
        {"debug", true},
        {"buildType", int32_t{1}},
        {"network", std::string("wifi")},
        {"isNetworkAvailable", true},
        {"getCountry", std::string("test")},
        {"firebaseIsLogin", true},
        {"isPreLoadVideoAdSuccess", true},
    };
    for (const auto& [name, expected] : cases) {
        const Values args = name == "isPreLoadVideoAdSuccess" ? Values{std::string("p")} : Values{};
        EXPECT_EQ(expected, Call(name, args)) << name;
    }
}

TEST_F(AndroidHostTest, MissingRaisingAndMismatchedCallsRaiseHostErrors) {
    EXPECT_THROW(Call("noSuchThing"), Host::HostError);
    EXPECT_THROW(Call("toast", {int32_t{3}}), Host::HostError);
    EXPECT_THROW(Call("vibrate", {int32_t{30}, int32_t{1}}), Host::HostError);
    AndroidHost::Script().missing.insert("vanto_lang");
    EXPECT_THROW(Call("lang"), Host::HostError);
    AndroidHost::Script().raising["vanto_ver"] = "java.lang.IllegalStateException: boom";
    try {
        Call("ver");
        FAIL() << "no error raised";
    } catch (const Host::HostError& error) {
        EXPECT_STREQ("java.lang.IllegalStateException: boom", error.what());
    }
    EXPECT_THROW(AndroidHost::GetStaticField("Host.Nope", "currentActivity"), Host::HostError);
    EXPECT_THROW(AndroidHost::GetStaticField(AndroidHost::PlayerClassName, "Instance"),
                 Host::HostError);
}

TEST_F(AndroidHostTest, WatchedVideoCallbacksArriveInOrderOnTheNextFrame) {
    Call("showVideoAd", {std::string("INGAME_TIPS")});
    EXPECT_TRUE(received.empty());
    Runtime().RunFrames(1);
    EXPECT_EQ((Received{{"onVideoAdOpen", "admob"},
                        {"onVideoAdRewarded", "admob"},
                        {"onVideoAdClosed", "admob"}}),
              received);
    EXPECT_EQ(std::this_thread::get_id(), receivedOn);
}

TEST_F(AndroidHostTest, ScriptedRefusalsReachTheReceiver) {
    AndroidHost::Script().videoShow = Host::HostScript::VideoShow::ClosedEarly;
    AndroidHost::Script().shareSucceeds = false;
    AndroidHost::Script().interstitialShows = false;
    Call("showVideoAd", {std::string("p")});
    Call("share", {std::string("{}")});
    Call("showInterstitialAd", {std::string("Interstitial_fs_close")});
    AndroidHost::Script().videoReady = false;
    Call("showVideoAd", {std::string("p")});
    Runtime().RunFrames(1);
    EXPECT_EQ((Received{{"onVideoAdOpen", "admob"},
                        {"onVideoAdClosed", "admob"},
                        {"shareSuccess", "false"},
                        {"onVideoAdFaiToLoaded", "admob"}}),
              received);
}

// The scripted shows that tests use for doubled and out-of-order answers, each a fixed sequence.
TEST_F(AndroidHostTest, ScriptedVideoShowsSendTheirAnswersInOrder) {
    using Show = Host::HostScript::VideoShow;
    const std::vector<std::pair<Show, std::vector<std::string>>> cases = {
        {Show::Rewarded, {"onVideoAdOpen", "onVideoAdRewarded", "onVideoAdClosed"}},
        {Show::ClosedEarly, {"onVideoAdOpen", "onVideoAdClosed"}},
        {Show::FailsToLoad, {"onVideoAdFaiToLoaded"}},
        {Show::NoAnswer, {}},
        {Show::RewardedTwice,
         {"onVideoAdOpen", "onVideoAdRewarded", "onVideoAdRewarded", "onVideoAdClosed"}},
        {Show::ClosedTwice, {"onVideoAdOpen", "onVideoAdClosed", "onVideoAdClosed"}},
        {Show::RewardedAfterClose, {"onVideoAdOpen", "onVideoAdClosed", "onVideoAdRewarded"}},
    };
    for (const auto& [show, expected] : cases) {
        received.clear();
        AndroidHost::Script().videoReady = true;
        AndroidHost::Script().videoShow = show;
        Call("showVideoAd", {std::string("INDEX_REWARD")});
        Runtime().RunFrames(1);
        std::vector<std::string> methods;
        for (const auto& [method, text] : received) {
            methods.push_back(method);
            EXPECT_EQ("admob", text);
        }
        EXPECT_EQ(expected, methods) << "show " << static_cast<int>(show);
    }
}

TEST_F(AndroidHostTest, AFailedLoadKeepsTheVideoReadyAndAShownOneFollowsTheLoadScript) {
    AndroidHost::Script().videoShow = Host::HostScript::VideoShow::FailsToLoad;
    Call("showVideoAd", {std::string("p")});
    EXPECT_EQ(Value(true), Call("isPreLoadVideoAdSuccess", {std::string("p")}));
    AndroidHost::Script().videoShow = Host::HostScript::VideoShow::NoAnswer;
    AndroidHost::Script().videoLoads = false;
    Call("showVideoAd", {std::string("p")});
    EXPECT_EQ(Value(false), Call("isPreLoadVideoAdSuccess", {std::string("p")}));
}

TEST_F(AndroidHostTest, ADoubledInterstitialCloseIsSentTwice) {
    AndroidHost::Script().interstitialClosesTwice = true;
    Call("showInterstitialAd", {std::string("interstitial_game_back")});
    AndroidHost::Script().interstitialReady = false;
    Call("showInterstitialAd", {std::string("interstitial_game_back")});
    Runtime().RunFrames(1);
    EXPECT_EQ((Received{{"onInterstitialAdClose", "admob"}, {"onInterstitialAdClose", "admob"}}),
              received);
}

TEST_F(AndroidHostTest, ReachabilityChangeIsReportedOnceByTheHost) {
    Runtime().RunFrames(1);
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Runtime().RunFrames(3);
    Engine::Device::SetInternetReachability(
        Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Runtime().RunFrames(3);
    EXPECT_EQ((Received{{"networkStatusChanged", "false"}, {"networkStatusChanged", "true"}}),
              received);
    EXPECT_EQ(Value(std::string("mobile")), Call("network"));
}

TEST_F(AndroidHostTest, HostThreadOptionCallsTheReceiverOffTheMainThread) {
    AndroidHost::Script().callbacksFromHostThread = true;
    AndroidHost::SendCallback("onLoginBindToken", std::string("{}"));
    EXPECT_EQ((Received{{"onLoginBindToken", "{}"}}), received);
    EXPECT_NE(std::this_thread::get_id(), receivedOn);
}

TEST_F(AndroidHostTest, PhoneServicesAreReal) {
    Call("copy", {std::string("INVITE42"), std::string("Copy Success")});
    EXPECT_EQ("INVITE42", Host::Clipboard::GetText());
    Call("vibrate", {int64_t{40}, int32_t{-1}});
    Call("virateCancel");
    ASSERT_EQ(2u, Host::Vibrator::Requests().size());
    EXPECT_EQ(40, Host::Vibrator::Requests()[0].milliseconds);
    EXPECT_EQ(Host::VibrationRequest::Kind::Cancel, Host::Vibrator::Requests()[1].kind);
}

TEST_F(AndroidHostTest, AttributionClassTakesItsFourStaticCalls) {
    const std::string events(AndroidHost::EventsClassName);
    AndroidHost::CallStatic(events, "logUserEvent", {std::string("k"), int32_t{1}});
    AndroidHost::CallStatic(events, "logAd",
                            {std::string("s"), std::string("t"), std::string("i"), std::string("n"),
                             std::string("e"), 0.5});
    EXPECT_EQ(2u, AndroidHost::Calls().size());
    EXPECT_THROW(AndroidHost::CallStatic(events, "logUserEvent", {std::string("k")}),
                 Host::HostError);
    EXPECT_THROW(AndroidHost::CallStatic(events, "nope", {}), Host::HostError);
    AndroidHost::Script().raising[events + ".logUserStatus"] = "down";
    EXPECT_THROW(
        AndroidHost::CallStatic(events, "logUserStatus", {std::string("a"), std::string("b")}),
        Host::HostError);
}

}  // namespace

namespace {

// A toast stays on screen for a short toast's time; a later one replaces it.
TEST_F(AndroidHostTest, AToastShowsForTwoSecondsAndTheNextReplacesIt) {
    Host::Toast::Clear();
    Call("toast", {std::string("At least $100 to redeem, come on!")});
    EXPECT_EQ(Host::Toast::Showing(), "At least $100 to redeem, come on!");
    RunFor(1.0);
    Call("toast", {std::string("Copied")});
    RunFor(1.9);
    EXPECT_EQ(Host::Toast::Showing(), "Copied");
    RunFor(0.2);
    EXPECT_EQ(Host::Toast::Showing(), "");
}

}  // namespace
