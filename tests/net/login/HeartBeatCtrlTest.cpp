// The heartbeat: one beat at each opening, then one every 6 s of unscaled time while the
// previous one was answered; the server clock from every reply and every login.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/PlayerFixture.h"
#include "engine/time/Time.h"
#include "net/HeartBeatCtrl.h"
#include "net/protocol/S2C_heartbeat.h"

namespace {

using ProjectApp::HeartBeatCtrl;
using QuorelCore::AppMsg;
using QuorelCore::DateTimeMgr;

// Drives the controller without a socket: openings and disconnects are dispatched as application
// messages, and replies are handed straight to its handler.
class HeartBeatCtrlTest : public BrixelTest::PlayerFixture {
  protected:
    HeartBeatCtrlTest() {
        ctrl.Init();
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            ProjectApp::CtrlMsg::HeartBeat_UpdateServerCurrTime,
            QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                [this](const QuorelCore::Payload&) { ++clockUpdates; }));
    }
    // The controller is disposed while it and the base fixture still exist, since a derived
    // destructor's body runs before both are destroyed.
    ~HeartBeatCtrlTest() override { ctrl.Dispose(); }

    std::size_t Beats() const { return SentOf("C2S_heartbeat").size(); }
    static void Open() {
        QuorelCore::AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_ConnectSucceed);
    }
    // The payload is filled in even when err is set, so an error test shows that err alone makes
    // the reply be ignored. The time is in whole seconds.
    void Answer(int64_t time, const std::string& err = "") {
        ProjectApp::Protocol::S2C_heartbeat reply;
        reply.err = err;
        reply.data = std::make_shared<ProjectApp::Protocol::S2C_heartbeat_data>();
        reply.data->time = time;
        ctrl.OnS2C_heartbeat(reply);
    }

    HeartBeatCtrl ctrl;
    int clockUpdates = 0;
};

// On the time line the beats fall at 0 s and 6 s. The ticks from 12 s to 36 s stay silent for want
// of an answer; the answer comes at 36.1 s, and the tick at 42 s sends the third beat.
TEST_F(HeartBeatCtrlTest, ABeatAtTheOpeningThenOnePerTickOnlyWhileAnswered) {
    Open();
    EXPECT_EQ(Beats(), 1u);
    EXPECT_EQ(SentOf("C2S_heartbeat")[0],
              QuorelCore::SerializeUtil::Parse(R"({"type":"C2S_heartbeat","data":null})"));
    RunFor(5.9);
    EXPECT_EQ(Beats(), 1u);
    // The opening beat does not hold the first tick back, answered or not.
    RunFor(0.2);
    EXPECT_EQ(Beats(), 2u);
    // Unanswered: the ticks send nothing, however many pass.
    RunFor(30);
    EXPECT_EQ(Beats(), 2u);
    // An answer resumes beating at the next tick, not at once.
    Answer(1'766'800'000);
    EXPECT_EQ(Beats(), 2u);
    RunFor(6);
    EXPECT_EQ(Beats(), 3u);
}

TEST_F(HeartBeatCtrlTest, BeatsRunOnUnscaledTime) {
    Engine::Time::SetTimeScale(0.0f);
    Open();
    RunFor(6.1);
    // The scale is static and is put back at once, so that it does not reach later tests.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Beats(), 2u);
}

TEST_F(HeartBeatCtrlTest, ADisconnectStopsTheLoopUntilTheNextOpening) {
    Open();
    QuorelCore::AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_Disconnect);
    // Long enough for the ticks at 6, 12 and 18 s, had the loop survived the disconnect.
    RunFor(20);
    EXPECT_EQ(Beats(), 1u);
    Open();
    EXPECT_EQ(Beats(), 2u);
    RunFor(6.1);
    EXPECT_EQ(Beats(), 3u);
}

TEST_F(HeartBeatCtrlTest, AReopeningKeepsOneLoop) {
    Open();
    Open();
    RunFor(6.1);
    // Two opening beats and one tick make 3; a second loop left running would make 4.
    EXPECT_EQ(Beats(), 3u);
}

TEST_F(HeartBeatCtrlTest, EachReplySetsTheClockAndAnnouncesItOnce) {
    Open();
    // An opening announces the clock too, so counting starts after it.
    clockUpdates = 0;
    // The value is above 2'147'483'647, the largest signed 32-bit number, so a narrowing to
    // int32_t on the way would show. The offset is local time minus server time.
    Answer(4'102'444'800);  // beyond 32 bits of seconds
    EXPECT_EQ(DateTimeMgr::Instance()->ServerTickTimestamp(), 4'102'444'800);
    EXPECT_EQ(DateTimeMgr::Instance()->ServerTimeOffset(),
              DateTimeMgr::GetCurrTimestamp() - 4'102'444'800);
    Answer(4'102'444'806);
    EXPECT_EQ(clockUpdates, 2);
    EXPECT_EQ(DateTimeMgr::Instance()->ServerTickTimestamp(), 4'102'444'806);
}

// The tick at 6 s leaves a beat outstanding. An error reply does not settle it, so the tick at 12
// s sends nothing and the count stays at 2.
TEST_F(HeartBeatCtrlTest, AnErrorReplyLeavesTheClockAndKeepsBeatingSuspended) {
    Open();
    RunFor(6.1);
    clockUpdates = 0;
    Answer(1'766'800'000, "NOT LOGGED IN");
    EXPECT_EQ(clockUpdates, 0);
    RunFor(6.1);
    EXPECT_EQ(Beats(), 2u);
}

// With err empty and data null the outstanding beat is settled, so the tick at 12 s sends the
// third one, though there is no time to set.
TEST_F(HeartBeatCtrlTest, AReplyWithoutPayloadCountsAsAnAnswerAndLeavesTheClock) {
    Open();
    RunFor(6.1);
    clockUpdates = 0;
    ProjectApp::Protocol::S2C_heartbeat empty;
    ctrl.OnS2C_heartbeat(empty);
    EXPECT_EQ(clockUpdates, 0);
    RunFor(6.1);
    EXPECT_EQ(Beats(), 3u);
}

TEST_F(HeartBeatCtrlTest, EveryLoginAndEveryOpeningSetTheClockFromTheLoginReply) {
    loginModel->loginData->now = 1'766'800'500;
    for (const uint32_t message :
         {ProjectApp::CtrlMsg::Login_Succeed, ProjectApp::CtrlMsg::Login_ReloginSucceed}) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(message);
    }
    EXPECT_EQ(clockUpdates, 2);
    Open();
    EXPECT_EQ(clockUpdates, 3);
    EXPECT_EQ(DateTimeMgr::Instance()->ServerTickTimestamp(), 1'766'800'500);
}

TEST_F(HeartBeatCtrlTest, ARefusedTickSendSuspendsBeatingOnThisConnection) {
    Open();
    // Set after the opening, so that the opening beat passes and the tick at 6 s is the one
    // refused. It counts among the offered messages but not among the sent ones; the ticks at 12
    // and 18 s then offer nothing more.
    refuseNext = 1;
    RunFor(6.1);
    EXPECT_EQ(Beats(), 1u);
    RunFor(12);
    EXPECT_EQ(offered.size(), 2u);
}

}  // namespace
