/*
 * Checks when PreferencesMgr sends changed fields, and what happens to them when a send is
 * refused. Set and Save put fields on a delayed list that a slow loop moves into the pending
 * message, while a fast loop keeps retrying that message until it is accepted. Tests move time
 * with RunFor or force a flush with ImmediateSendSave, a pause or a shutdown. They then compare
 * two records: offered holds the attempts that reached the sender, refused ones included, and sent
 * holds the accepted ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/PreferencesConst.h"
#include "data/state/PreferencesMgr.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::Data::Preferences;
using QuorelCore::Json;

// Starts a PreferencesMgr for each test on top of the player fixture and disposes it afterwards
// unless the test has done so itself.
class PreferencesSavingTest : public BrixelTest::PlayerFixture {
  protected:
    void SetUp() override { prefs = StartPreferences(); }
    void TearDown() override {
        // Only the pointers are compared, so a manager that a test already disposed, and that is
        // no longer the instance, is not touched again.
        if (PreferencesMgr::Instance() == prefs) {
            prefs->Dispose();
        }
    }
    // Lists the data_ver of the attempts in the order they reached the sender. Attempts stopped
    // earlier, for example while logged out, leave no entry.
    std::vector<int64_t> OfferedVersions() const {
        std::vector<int64_t> versions;
        for (const auto& record : offered) {
            versions.push_back(record.json["data"]["data_ver"].get<int64_t>());
        }
        return versions;
    }

    PreferencesMgr* prefs = nullptr;
};

TEST_F(PreferencesSavingTest, TheLoopPeriodsAreTwoSecondsAndOneFrameAtFortyFivePlusATenth) {
    EXPECT_FLOAT_EQ(ProjectApp::Data::PreferencesConst::AutoDelaySaveTimeInterval, 2.0f);
    // 1/45 + 0.1 is about 0.1222 s, the retry period the timing in the tests below relies on.
    EXPECT_FLOAT_EQ(ProjectApp::Data::PreferencesConst::SaveTimeInterval, 1.0f / 45.0f + 0.1f);
}

TEST_F(PreferencesSavingTest, NothingChangedSendsNothing) {
    // Ten seconds cover five slow periods and about eighty fast ones; none of them may raise the
    // version when there is nothing to send.
    RunFor(10);
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(prefs->data_ver(), 0);
}

TEST_F(PreferencesSavingTest, OneChangeLeavesWithinTwoSecondsWithTheVersionRaised) {
    prefs->Set(PreferencesField::exp, 120);
    // Stops just short of the slow period of 2 s; the next 0.2 s carries the clock past it.
    RunFor(1.9);
    EXPECT_TRUE(sent.empty());
    RunFor(0.2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, "C2S_preferences");
    EXPECT_EQ(sent[0].json["type"], "C2S_preferences");
    // Comparing the whole object proves that unchanged fields stay out: the message holds the
    // changed field and the version, nothing else.
    EXPECT_EQ(sent[0].json["data"], Json::parse(R"({"exp":120,"data_ver":1})"));
    EXPECT_EQ(prefs->GetPreferences()->data_ver, 1);
    // Three more slow periods: an accepted message must not be sent again.
    RunFor(6);
    EXPECT_EQ(sent.size(), 1u);
}

// While the gate refuses, every fast tick raises the version and tries again;
// nothing changed meanwhile is lost, and the one accepted message carries every
// field with its latest value and the final version.
TEST_F(PreferencesSavingTest, RefusedFieldsStayPendingAndLeaveTogetherOnceAccepted) {
    SetLoggedIn(false);
    prefs->Set(PreferencesField::exp, 10);
    RunFor(2.05);  // the slow tick moves it and is refused
    // The pending message already holds exp 10, so this newer value has to replace it when the
    // slow loop runs again at about 4 s.
    prefs->Set(PreferencesField::exp, 20);
    prefs->Set(PreferencesField::paypalEmail, "p@q.r");
    prefs->Get(PreferencesField::finishSignsList)->push_back({});
    prefs->Save(PreferencesField::finishSignsList);
    RunFor(3);
    const int64_t versionWhileRefused = prefs->data_ver();
    // Three seconds at 0.1222 s allow about 24 attempts, so 20 leaves a margin for frame rounding.
    EXPECT_GT(versionWhileRefused, 20);  // about one attempt per 0.1222 s
    // The login gate refuses before the sender is called, so nothing is recorded as offered
    // although the version keeps rising.
    EXPECT_TRUE(offered.empty());
    // The refused record follows its name on the next line.
    EXPECT_TRUE(Log().HasContaining(
        "[WSNetMgr]Can't Send: C2S_preferences \n{\"type\":\"C2S_preferences\""));

    SetLoggedIn(true);
    // Longer than one fast period, so at least one retry falls inside it.
    RunFor(0.2);
    ASSERT_EQ(sent.size(), 1u);
    const Json& data = sent[0].json["data"];
    EXPECT_EQ(data["exp"], 20);
    EXPECT_EQ(data["paypalEmail"], "p@q.r");
    EXPECT_EQ(data["finishSignsList"].size(), 1u);
    EXPECT_EQ(data["data_ver"], prefs->data_ver());
    // The accepted attempt raises the version once more, like the refused ones before it.
    EXPECT_EQ(prefs->data_ver(), versionWhileRefused + 1);
    // The three changed fields and data_ver.
    EXPECT_EQ(data.size(), 4u);
    RunFor(3);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(PreferencesSavingTest, ASocketThatRefusesIsRetriedWithOneVersionPerAttempt) {
    refuseNext = 3;
    prefs->Set(PreferencesField::curLevel, 4);
    // The slow loop makes the first attempt at about 2 s, and the remaining 0.6 s has room for the
    // three further fast ticks needed: versions 1 to 3 are refused and 4 is accepted.
    RunFor(2.6);
    EXPECT_EQ(OfferedVersions(), (std::vector<int64_t>{1, 2, 3, 4}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["data"]["curLevel"], 4);
}

TEST_F(PreferencesSavingTest, AnImmediateSaveWithNothingQueuedOrPendingDoesNothing) {
    prefs->ImmediateSendSave();
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(prefs->data_ver(), 0);
}

TEST_F(PreferencesSavingTest, AnImmediateSaveRetriesARefusedMessageAtOnce) {
    refuseNext = 1;
    prefs->Set(PreferencesField::curLevel, 4);
    prefs->ImmediateSendSave();
    // Nothing new is queued here; the call still sends because the refused message is pending.
    prefs->ImmediateSendSave();
    EXPECT_EQ(OfferedVersions(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(PreferencesSavingTest, GoingToTheBackgroundSendsTheQueuedFieldsAtOnce) {
    prefs->Set(PreferencesField::offline_timestamp, int64_t{1700000000});
    // No time passes in this test, so the pause message itself must trigger the send.
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::App_Pause_True);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["data"]["offline_timestamp"], 1700000000);
}

TEST_F(PreferencesSavingTest, QuitSendsWhatIsQueued) {
    prefs->Set(PreferencesField::superCount, 2);
    // The shutdown order is DisposeBefore, then Dispose; by the end of both, the queued field must
    // have left without a warning.
    prefs->DisposeBefore();
    prefs->Dispose();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["data"]["superCount"], 2);
    EXPECT_TRUE(Log().Texts(Engine::LogType::Warning).empty());
}

// What the server cannot receive at quit is lost with the process: the loss is
// logged with the fields it concerns.
TEST_F(PreferencesSavingTest, FieldsStillPendingAtQuitAreNamedInAWarning) {
    SetLoggedIn(false);
    prefs->Set(PreferencesField::superCount, 2);
    prefs->Set(PreferencesField::spinHealf, 3);
    prefs->DisposeBefore();
    prefs->Dispose();
    EXPECT_TRUE(sent.empty());
    // data_ver is listed too, because the refused attempt had already written the raised version
    // into the pending message.
    EXPECT_TRUE(Log().Has("[PreferencesMgr]Unsent at quit: superCount, spinHealf, data_ver"));
}

TEST_F(PreferencesSavingTest, ALoginReplyWithoutPreferencesGivesTheDefaultDocument) {
    std::vector<uint32_t> completes;
    // Added after SetUp has started the manager, so only the InitPreferences call below is
    // counted.
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        ProjectApp::CtrlMsg::Preferences_InitComplete,
        QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [&](const QuorelCore::Payload&) { completes.push_back(1); }));
    loginModel->loginData->preferences = nullptr;
    loginModel->loginData->basic = std::make_shared<ProjectApp::Protocol::Basic>();
    loginModel->loginData->basic->credit = 900;
    loginModel->loginData->basic->USD = 1.5;
    prefs->InitPreferences();

    ASSERT_NE(prefs->GetPreferences(), nullptr);
    EXPECT_EQ(prefs->curLevel(), 1);
    EXPECT_EQ(prefs->level(), 1);
    EXPECT_DOUBLE_EQ(prefs->coin(), 500.0);
    EXPECT_EQ(prefs->spinHealf(), 5);
    EXPECT_EQ(prefs->freeRewardCount(), 1);
    EXPECT_EQ(*prefs->Get(PreferencesField::propCount), (std::vector<int32_t>{1, 1, 1, 1}));
    // credit and USD come from the reply's basic part, not from the preferences document.
    EXPECT_EQ(prefs->credit, 900);
    EXPECT_DOUBLE_EQ(prefs->USD, 1.5);
    EXPECT_EQ(completes.size(), 1u);
    // Long enough for a slow tick: filling in the defaults must not queue them for the server.
    RunFor(3);
    EXPECT_TRUE(offered.empty());
}

TEST_F(PreferencesSavingTest, TheGeneralListLeavesWithTheFastLoop) {
    // Takes a free text key and skips the delayed list, so 0.15 s, just over one fast period, is
    // enough.
    prefs->AddToSaveList("level_progress", 3);
    RunFor(0.15);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["data"], Json::parse(R"({"level_progress":3,"data_ver":1})"));
}

TEST_F(PreferencesSavingTest, TheSendGateWithoutASocketRefusesAndLogs) {
    QuorelCore::WSNetMgr::Instance()->SetSender(nullptr);
    prefs->Set(PreferencesField::exp, 1);
    prefs->ImmediateSendSave();
    // The refused record follows its name on the next line.
    EXPECT_TRUE(Log().HasContaining(
        "[WSNetMgr]Can't Send: C2S_preferences \n{\"type\":\"C2S_preferences\""));
    // The refused field stays in the message, ready for the next attempt.
    EXPECT_FALSE(prefs->c2s_preferencesMsg.data.IsEmpty());
}

TEST_F(PreferencesSavingTest, ASenderThatFailsIsLoggedAndCountsAsRefused) {
    // The exception has to be caught inside the send gate; if it escaped, ImmediateSendSave would
    // throw and fail the test.
    QuorelCore::WSNetMgr::Instance()->SetSender(
        [](std::string_view, const std::string&) -> bool { throw std::runtime_error("boom"); });
    prefs->Set(PreferencesField::exp, 1);
    prefs->ImmediateSendSave();
    EXPECT_TRUE(Log().HasContaining("[WSNetMgr]Send: C2S_preferences Exception: "));
    EXPECT_TRUE(Log().HasContaining("RawJson:{\"type\":\"C2S_preferences\""));
    EXPECT_FALSE(prefs->c2s_preferencesMsg.data.IsEmpty());
}

}  // namespace
