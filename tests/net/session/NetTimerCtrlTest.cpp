/*
 * Drives the timer controller with hand-written server replies and checks where a timer lives
 * (local or server), how it counts, and what stays in the preferences document. Most tests begin
 * the exchange, hand in a sync reply that sets the limits and lists the server's timers, then add,
 * edit or remove timers and run frames or game time. Controller, model and document are checked
 * side by side, because one timer can show up in several of them. Completions come back through
 * the timer dispatcher into one list, in the order they are dispatched.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/NetTimerDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "engine/time/Time.h"
#include "net/NetTimerCtrl.h"
#include "net/NetTimerModel.h"
#include "net/WSNetMgr.h"
#include "net/session/SessionFixture.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::Data::NetTimerData;
using ProjectApp::Protocol::TimerCallBackData;

// SetUp puts the server clock here, so a stored start of T - 100 means exactly 100 seconds ago
// when the timer is restored.
constexpr int64_t T = 1'766'900'000;

// The game up without a server, a preferences document of its own and the timers' start-up
// exchange begun (its sync request refused, so replies are handed in by the test). Completions
// under the tag "owner" are recorded by id.
class NetTimerCtrlTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Start();
        QuorelCore::DateTimeMgr::Instance()->SetServerCurrTimestamp(T);
        PreferencesMgr::Instance()->UsePreferences(document);
        timers = Ctrl<ProjectApp::NetTimerCtrl>("NetTimerCtrl");
        model = Model<ProjectApp::NetTimerModel>("NetTimerModel");
        ASSERT_NE(timers, nullptr);
        ASSERT_NE(model, nullptr);
        QuorelCore::NetTimerDispatcher::Instance()->AddListener(
            "owner", QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                         [this](const QuorelCore::Payload& payload) {
                             // The cast needs exactly this shared_ptr type in the payload;
                             // std::any_cast throws std::bad_any_cast for any other.
                             const auto data =
                                 std::any_cast<std::shared_ptr<TimerCallBackData>>(payload);
                             // The record is JSON text, not the bare value: the number 7 is kept
                             // as 7, while a string keeps its quotation marks.
                             completed.push_back(data->data.Get().dump());
                         }));
    }

    // The message that follows a login, so the other listeners get the login they expect.
    void BeginExchange() {
        HoldLoginReply();
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Preferences_InitComplete);
    }
    // A sync reply as the server writes it.
    void Sync(const std::string& data, const std::string& err = "") {
        // Both arguments are pasted in unescaped: data has to be complete JSON by itself, and err
        // must hold no quotation mark or backslash.
        QuorelCore::WSNetMgr::Instance()->ReceiveProtoMsg(R"({"type":"S2C_timer_sync","err":")" +
                                                          err + R"(","data":)" + data + "}");
        RunFrames(1);
    }
    // The defaults match the limits the controller reports before a good sync (60 s is checked
    // below). A failed ASSERT_TRUE here leaves only this helper, so the calling test still runs
    // on.
    void Synced(int minTimeout = 60, int maxCount = 30) {
        Sync(R"({"min_timeout":)" + std::to_string(minTimeout) + R"(,"max_count":)" +
             std::to_string(maxCount) + R"(,"timers":[]})");
        ASSERT_TRUE(timers->isSyncNet());
    }
    static std::shared_ptr<TimerCallBackData> Owner(int n) {
        auto data = std::make_shared<TimerCallBackData>();
        data->tag = "owner";
        data->data = QuorelCore::JsonBox(QuorelCore::Json(n));
        return data;
    }
    // The callback data carries the elapsed value at the time of storing, so a completion tells
    // which stored timer it came from, even after the timer has counted further.
    static NetTimerData Stored(std::string id, bool isLocal, bool outlineRun, int64_t start,
                               int32_t timeout, int32_t elapsed) {
        NetTimerData timer;
        timer.id = std::move(id);
        timer.isLocal = isLocal;
        timer.outlineRun = outlineRun;
        timer.startTimeStamp = start;
        timer.timeout = timeout;
        timer.elapsed = elapsed;
        timer.data = Owner(static_cast<int>(elapsed));
        return timer;
    }

    // Held by the test as well as handed to the preferences manager, so stored timers can be
    // planted before a sync and read back after it. GoogleTest builds a new fixture per test, so
    // each test has its own document.
    std::shared_ptr<ProjectApp::Data::Preferences> document =
        std::make_shared<ProjectApp::Data::Preferences>();
    ProjectApp::NetTimerCtrl* timers = nullptr;
    ProjectApp::NetTimerModel* model = nullptr;
    std::vector<std::string> completed;
};

// Four timers stay local: the one added before the sync, the 59 s one, the one whose last argument
// is false, and the one that comes after 30 server timers.
TEST_F(NetTimerCtrlTest, ALongRunningTimerGoesToTheServerOnlyWhenSyncedLongEnoughAndRoomLeft) {
    BeginExchange();
    // Unsynced: every timer is local.
    EXPECT_TRUE(timers->AddTimer(600, Owner(0), true)->isLocal);
    Synced();
    EXPECT_TRUE(timers->AddTimer(59, Owner(1), true)->isLocal);
    EXPECT_TRUE(timers->AddTimer(600, Owner(2), false)->isLocal);
    for (int i = 0; i < 30; ++i) {
        // Exactly 60 s is already long enough, so the minimum is inclusive; the loop then uses up
        // all 30 places.
        EXPECT_FALSE(timers->AddTimer(60, Owner(3), true)->isLocal);
    }
    EXPECT_TRUE(timers->AddTimer(60, Owner(4), true)->isLocal);
    EXPECT_EQ(model->NetTimerCnt(), 30u);
    EXPECT_EQ(model->LocalTimerCnt(), 4u);
    // Only the local ones made with saving are stored.
    EXPECT_EQ(document->netTimers->size(), 4u);
}

// A zero is not replaced by a default. With a minimum of 0 a 5 s timer is long enough, but a
// maximum of 0 leaves no room, so it stays local.
TEST_F(NetTimerCtrlTest, TheSyncedLimitsAreTakenAsTheyComeEvenZero) {
    BeginExchange();
    Synced(0, 0);
    EXPECT_EQ(timers->minTimeOut, 0);
    EXPECT_EQ(timers->maxCount, 0);
    EXPECT_TRUE(timers->AddTimer(5, Owner(0), true)->isLocal);
}

TEST_F(NetTimerCtrlTest, ALocalTimerOfNSecondsCompletesAtTheNthTickOnGameTime) {
    BeginExchange();
    Run(0.5);
    const auto timer = timers->AddTimerOutLineDel(3, Owner(7));
    ASSERT_NE(timer, nullptr);
    // Waiting for the second tick, not for a fixed time since the timer was added, makes the next
    // two checks independent of where between two ticks it was created.
    ASSERT_TRUE(RunUntil([&] { return timer->elapsed == 2; }, 2.5));
    EXPECT_TRUE(completed.empty());
    // The third tick, a second after the second.
    EXPECT_FALSE(RunUntil([&] { return !completed.empty(); }, 0.95));
    // The two waits bracket the third tick: nothing by 0.95 s after the second, done by 1.05 s.
    EXPECT_TRUE(RunUntil([&] { return !completed.empty(); }, 0.1));
    EXPECT_EQ(completed, std::vector<std::string>{"7"});
    EXPECT_EQ(timers->FindTimer(timer->id), nullptr);
    EXPECT_TRUE(Log().HasContaining("[NetTimeCtrl] TimerComplete id=" + timer->id + " timeout=3"));

    // With the game's time scale at 0, nothing advances.
    const auto paused = timers->AddTimerOutLineDel(1, Owner(8));
    Engine::Time::SetTimeScale(0);
    Run(3);
    // The scale is global state, so it goes back to 1 before the checks, which could end the
    // test's normal course.
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(paused->elapsed, 0);
}

// The four entries differ in what decides a restore: time away past the end, time away within the
// timeout, no counting while away, and not local.
TEST_F(NetTimerCtrlTest, TheFirstSyncRestoresStoredLocalTimers) {
    auto& stored = *document->netTimers;
    stored["a"] = Stored("a", true, true, T - 100, 60, 3);
    stored["b"] = Stored("b", true, true, T - 100, 300, 5);
    stored["c"] = Stored("c", true, false, T - 100, 300, 7);
    stored["d"] = Stored("d", false, true, T - 100, 300, 9);
    BeginExchange();
    Synced();

    // Time away is added but capped one second past the timeout: 3 + 100 = 103 becomes 60 + 1 =
    // 61. For "b", 5 + 100 = 105 is below 300 and stands; "c" has outlineRun false and keeps its
    // 7.
    EXPECT_EQ(timers->FindTimer("a")->elapsed, 61);
    EXPECT_EQ(timers->FindTimer("b")->elapsed, 105);
    EXPECT_EQ(timers->FindTimer("c")->elapsed, 7);
    EXPECT_EQ(timers->FindTimer("d"), nullptr);
    // The finished one completes at the first tick and leaves the stored map.
    Run(1.05);
    // The 3 is the elapsed value "a" was stored with, not the 61 it was restored to.
    EXPECT_EQ(completed, std::vector<std::string>{"3"});
    EXPECT_EQ(document->netTimers->count("a"), 0u);
    // The stored entry follows the running timer: 105 after the restore, plus one tick.
    EXPECT_EQ(document->netTimers->at("b").elapsed, 106);
}

TEST_F(NetTimerCtrlTest, ASyncWithAnErrorKeepsTheControllerUnsyncedButTheTickRuns) {
    (*document->netTimers)["a"] = Stored("a", true, false, T, 2, 0);
    BeginExchange();
    // The reply carries usable limits on purpose: with an error set, the minimum must remain 60
    // instead of becoming 10, and the stored timer must not be restored.
    Sync(R"({"min_timeout":10,"max_count":3,"timers":[]})", "busy");
    EXPECT_FALSE(timers->isSyncNet());
    EXPECT_EQ(timers->minTimeOut, 60);
    EXPECT_TRUE(Log().HasContaining("[NetTimeCtrl] Sync Err:busy"));
    EXPECT_EQ(timers->FindTimer("a"), nullptr);
    EXPECT_TRUE(timers->AddTimer(600, Owner(0), true)->isLocal);
}

// The second reply moves s1 from 10 to 50 elapsed seconds, but s2, which the first reply did not
// list, is not added.
TEST_F(NetTimerCtrlTest, ServerTimersAreLearnedOnceThenOnlyReplaced) {
    BeginExchange();
    Sync(R"({"min_timeout":60,"max_count":30,"timers":[
        {"id":"s1","timeout":600,"elapsed":10,"data":{"tag":"owner","data":1}}]})");
    ASSERT_NE(timers->FindTimer("s1"), nullptr);
    EXPECT_FALSE(timers->FindTimer("s1")->isLocal);
    // Server timers are kept out of the preferences document; the server's list brings them back.
    EXPECT_TRUE(document->netTimers->empty());
    Sync(R"({"min_timeout":60,"max_count":30,"timers":[
        {"id":"s1","timeout":600,"elapsed":50,"data":null},
        {"id":"s2","timeout":600,"elapsed":0,"data":null}]})");
    EXPECT_EQ(timers->FindTimer("s1")->elapsed, 50);
    EXPECT_EQ(timers->FindTimer("s2"), nullptr);
}

// The pushed record wins over the one learned at the sync: s1 was learned with the number 1, yet
// the string from the push is what arrives. The id "nobody" takes the same path without any timer
// behind it.
TEST_F(NetTimerCtrlTest, APushCompletesWithItsOwnDataEvenForAnUnknownTimer) {
    BeginExchange();
    Sync(R"({"min_timeout":60,"max_count":30,"timers":[
        {"id":"s1","timeout":600,"elapsed":10,"data":{"tag":"owner","data":1}}]})");
    for (const char* id : {"s1", "nobody"}) {
        QuorelCore::WSNetMgr::Instance()->ReceiveProtoMsg(
            std::string(R"({"type":"S2C_timer_out","err":"","data":{"id":")") + id +
            R"(","timeout":600,"data":{"tag":"owner","data":"pushed"}}})");
        RunFrames(1);
    }
    EXPECT_EQ(completed, (std::vector<std::string>{"\"pushed\"", "\"pushed\""}));
    EXPECT_EQ(timers->FindTimer("s1"), nullptr);
    // A push without a callback record is logged, not dispatched.
    QuorelCore::WSNetMgr::Instance()->ReceiveProtoMsg(
        R"({"type":"S2C_timer_out","err":"","data":{"id":"x","timeout":5,"data":null}})");
    RunFrames(1);
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_TRUE(Log().HasContaining("[NetTimeCtrl] TimeData is not TimeCallBackData, data:null"));
}

TEST_F(NetTimerCtrlTest, EditingATimeout) {
    BeginExchange();
    Synced();
    const auto server = timers->AddTimer(600, Owner(0), true);
    ASSERT_FALSE(server->isLocal);

    // Cut to nothing: a local timer of 1 s, deleted on the server.
    EXPECT_TRUE(timers->EditorTimer(server->id, -1000));
    EXPECT_TRUE(server->isLocal);
    EXPECT_EQ(server->timeout, 1);
    EXPECT_EQ(model->NetTimerCnt(), 0u);
    EXPECT_TRUE(Log().HasContaining("C2S_timer_del"));

    const auto local = timers->AddTimer(100, Owner(1), false);
    EXPECT_TRUE(timers->EditorTimer(local->id, 0));
    // 100 plus the largest int32_t does not fit in 32 bits; the result is held at the maximum
    // instead of wrapping to a negative timeout.
    EXPECT_TRUE(timers->EditorTimer(local->id, std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(local->timeout, std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(timers->EditorTimer("missing", 5));
    // A timer whose elapsed time has reached its timeout counts as finished and can no longer be
    // edited.
    local->elapsed = local->timeout;
    EXPECT_FALSE(timers->EditorTimer(local->id, 5));
}

TEST_F(NetTimerCtrlTest, RepeatedIdsAreRefusedAndRemovalLeavesTheStoredMap) {
    const auto timer = timers->AddTimer(100, Owner(0), false);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(document->netTimers->count(timer->id), 1u);
    // The id is already in the model from AddTimer, so handing in the same timer again is refused.
    EXPECT_FALSE(model->AddTimer(timer, true));
    timers->RemoveTimer(timer->id);
    EXPECT_EQ(timers->FindTimer(timer->id), nullptr);
    EXPECT_EQ(document->netTimers->count(timer->id), 0u);
    EXPECT_EQ(timers->FindTimer(""), nullptr);
}

}  // namespace
