/*
 * Checks the day comparison made when the preferences become ready, with one set of stored and
 * server values per case. The controller is registered first, then the stored document and the
 * login reply are filled in, and starting the preferences triggers the check. It updates the date
 * and the counters at once, but holds its new-day messages in `msgList` until the game starts. The
 * test watches the messages in both phases and finally reads the saved fields from the outgoing
 * request.
 */
#include "data/state/PreferencesDataReadyCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/CommonConst.h"
#include "engine/time/TimeZone.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::PreferencesDataReadyCtrl;
using ProjectApp::PreferencesMgr;
using ProjectApp::Data::Preferences;
using QuorelCore::Payload;

// Midnight UTC, 19723 days of 86400 seconds after the epoch, so adding 86400 lands exactly on the
// next day.
constexpr int32_t Jan1st2024Utc = 1704067200;

// The cases fill this by position, so the order of the members must match the order of the values
// in each case.
struct StartCase {
    std::string name;
    std::string storedDate;
    int32_t storedLoginDays;
    int32_t storedTodayTimes;
    int32_t serverNow;
    int32_t serverLoginDays;
    // Expected:
    std::string date;
    int32_t todayTimes;
    int32_t lastLoginDays;
    // True when the daily reset is announced during the start itself, before Game_Start.
    bool disposeDailyAtOnce;
    std::vector<uint32_t> atGameStart;
};

class PreferencesDataReadyCtrlTest : public BrixelTest::PlayerFixture,
                                     public ::testing::WithParamInterface<StartCase> {
  protected:
    // The calendar day is worked out from the server's seconds, so a fixed zone keeps the expected
    // dates the same on every machine.
    void SetUp() override { Engine::TimeZone::SetFixed(0, "UTC"); }
    void TearDown() override {
        QuorelCore::ModuleMgr::Instance()->DisposeAllModule();
        PreferencesMgr::Instance()->Dispose();
        QuorelCore::DateTimeMgr::Instance()->Dispose();
        // The zone is global state and would otherwise stay fixed for tests that run later.
        Engine::TimeZone::UseLocal();
    }

    void Watch(uint32_t id) {
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            id, QuorelCore::Listener<Payload>::FromFunction(
                    [this, id](const Payload&) { dispatched.push_back(id); }));
    }

    std::vector<uint32_t> dispatched;
};

TEST_P(PreferencesDataReadyCtrlTest, TheStartUpComparesTheServerDayWithTheStoredOne) {
    const StartCase& c = GetParam();
    auto ctrl = std::make_unique<PreferencesDataReadyCtrl>();
    // Ownership passes to the module manager on the next line. The raw pointer stays usable until
    // TearDown disposes the modules.
    PreferencesDataReadyCtrl* check = ctrl.get();
    QuorelCore::ModuleMgr::Instance()->AddCtrl("PreferencesDataReadyCtrl", std::move(ctrl));
    QuorelCore::ModuleMgr::Instance()->Init();
    for (uint32_t id : {CtrlMsg::NewDays, CtrlMsg::ServerNewDays, CtrlMsg::DisposeDailyPerferences,
                        CtrlMsg::Preferences_InitComplete}) {
        Watch(id);
    }
    auto document = std::make_shared<Preferences>();
    document->date = c.storedDate;
    document->lastLoginDays = c.storedLoginDays;
    document->loginGameTodayTimes = c.storedTodayTimes;
    // Every case starts from 4 and expects 5, since the start count rises whether or not the day
    // is new.
    document->gameStartCount = 4;
    loginModel->loginData->now = c.serverNow;
    loginModel->loginData->login_days = c.serverLoginDays;
    // This flag is static and outlives a case, so it is reset before the start that may raise it.
    ProjectApp::CommonConst::RaffleRedPiont = false;

    PreferencesMgr* prefs = StartPreferences(document);

    EXPECT_EQ(prefs->date(), c.date);
    EXPECT_EQ(prefs->loginGameTodayTimes(), c.todayTimes);
    EXPECT_EQ(prefs->lastLoginDays(), c.lastLoginDays);
    EXPECT_EQ(prefs->gameStartCount(), 5);
    // The flag follows the date text alone: a raised server login count on the same date leaves it
    // false.
    EXPECT_EQ(ProjectApp::CommonConst::RaffleRedPiont, c.storedDate != c.date);
    std::vector<uint32_t> atOnce{CtrlMsg::Preferences_InitComplete};
    if (c.disposeDailyAtOnce) {
        atOnce.insert(atOnce.begin(), CtrlMsg::DisposeDailyPerferences);
    }
    // The check listens before anyone else, so its message comes first.
    EXPECT_EQ(dispatched, atOnce);
    EXPECT_EQ(check->msgList, c.atGameStart);

    dispatched.clear();
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    EXPECT_EQ(dispatched, c.atGameStart);
    dispatched.clear();
    // The first Game_Start must use up the held messages; a second one that repeated them would
    // announce the same new day twice.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    EXPECT_TRUE(dispatched.empty());

    // The changed fields are queued for saving like any change.
    prefs->ImmediateSendSave();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["data"]["gameStartCount"], 5);
    EXPECT_EQ(sent[0].json["data"]["loginGameTodayTimes"], c.todayTimes);
}

// Two independent comparisons decide each case. A changed date gives NewDays and sets today's
// count to 1: a day later, 3 becomes 1. An unchanged date adds one, so 1 becomes 2. A raised login
// count, such as 1 to 2, gives ServerNewDays and the immediate daily reset, even on the same date.
// The first start has both changes, and its messages keep the order shown. "2024-01-01" differs
// from "20240101" as text, so it counts as a new day although both mean the same date.
INSTANTIATE_TEST_SUITE_P(Starts, PreferencesDataReadyCtrlTest,
                         ::testing::Values(StartCase{"FirstStartOfANewPlayer",
                                                     "",
                                                     0,
                                                     0,
                                                     Jan1st2024Utc,
                                                     1,
                                                     "20240101",
                                                     1,
                                                     1,
                                                     true,
                                                     {CtrlMsg::NewDays, CtrlMsg::ServerNewDays}},
                                           StartCase{"SecondStartTheSameDay",
                                                     "20240101",
                                                     1,
                                                     1,
                                                     Jan1st2024Utc + 3600,
                                                     1,
                                                     "20240101",
                                                     2,
                                                     1,
                                                     false,
                                                     {}},
                                           StartCase{"LaterDayWithoutNewServerDay",
                                                     "20240101",
                                                     1,
                                                     3,
                                                     Jan1st2024Utc + 86400,
                                                     1,
                                                     "20240102",
                                                     1,
                                                     1,
                                                     false,
                                                     {CtrlMsg::NewDays}},
                                           StartCase{"SameDayAfterTheServerRaisedLoginDays",
                                                     "20240101",
                                                     1,
                                                     1,
                                                     Jan1st2024Utc + 60,
                                                     2,
                                                     "20240101",
                                                     2,
                                                     2,
                                                     true,
                                                     {CtrlMsg::ServerNewDays}},
                                           StartCase{"MalformedStoredDateCountsAsNewDay",
                                                     "2024-01-01",
                                                     1,
                                                     5,
                                                     Jan1st2024Utc,
                                                     1,
                                                     "20240101",
                                                     1,
                                                     1,
                                                     false,
                                                     {CtrlMsg::NewDays}}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits or underscores.
                             return info.param.name;
                         });

}  // namespace
