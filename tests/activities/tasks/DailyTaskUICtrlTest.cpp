/*
 * Drives the daily task controller through the same dispatchers the game uses and checks what
 * comes out: stored counts, the reward window, the task screen and the credit requests. A finish
 * is dispatched with a task position, time is run so the window can show, and button clicks on
 * that window lead to payments read back from the recorded requests. The tests share one stored
 * list of counts, indexed by task position, which they set or compare directly. Task rows can be
 * swapped mid-test, and the controller then works from the new table.
 */
#include "activities/tasks/DailyTaskUICtrl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "activities/tasks/DailyTaskUI.h"
#include "activities/ui/MM306_dailyTask/com_dailyTask.h"
#include "activities/ui/MM306_dailyTask/com_taskItem.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/tables/activity/CoinTask1VOModel.h"
#include "data/tables/activity/CoinTask2VOModel.h"
#include "money/MoneyFixture.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "presentation/windows/SharedWindowSeams.h"
#include "support/LogCapture.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CommonCongratulationUI;
using ProjectApp::CommonCongratulationUICtrl;
using ProjectApp::CtrlMsg;
using ProjectApp::DailyTaskUICtrl;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using IntList = std::vector<int32_t>;

// `count` tasks of combo 5 + i, reward 100 × (i + 1), 3 paying completions each.
std::string TaskRows(int count) {
    // Rows are glued together as JSON text for LoadRows. With count 2 the result holds ids 1 and
    // 2, combos 5 and 6, and rewards 100 and 200, at positions 0 and 1.
    std::string rows = "[";
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i + 1);
        // The comma goes before a row, so the first one has none and the array stays valid JSON.
        // The explicit std::string is what makes the plus signs join text, since two plain
        // literals cannot be added.
        rows += (i == 0 ? "" : ",") + std::string(R"({"id":)") + id + R"(,"combo":[)" +
                std::to_string(5 + i) + R"(],"desc":"","reward":)" + std::to_string(100 * (i + 1)) +
                R"(,"total":3,"content":"task )" + id +
                R"(","imgUrl":"icon_combo5","isCongratulation":true,"isDouble":true,)"
                R"("hasGpCard":false})";
    }
    return rows + "]";
}

// The game past its login with the built tables (four tasks: 200 coins 5 times a day, doubled
// by a video; 400 × 4; 600 × 3 with a cash variant; a cash-only 1000 × 2), every request
// recorded, and rewarded videos answered at once as `videoEarned` says.
class DailyTaskTest : public BrixelTest::MoneyFixture {
  protected:
    // The base set-up has to come first: the controller lookup and the info object used below rely
    // on what it starts.
    void SetUp() override {
        MoneyFixture::SetUp();
        ctrl = QuorelCore::ModuleMgr::Instance()->GetUICtrl<DailyTaskUICtrl>("DailyTaskUICtrl");
        ASSERT_NE(ctrl, nullptr);
        // The answer is given inside the call, so a test can check the result right after the
        // click without running time. A missing tag is stored as a visible marker, which keeps it
        // apart from an empty one.
        ProjectApp::SharedWindowSeams::showRewardedVideo =
            [this](const ProjectApp::SharedWindowSeams::VideoAnswer& answer,
                   const std::optional<std::string>& tag) {
                videoTags.push_back(tag.value_or("<none>"));
                answer(videoEarned);
            };
        // The coin road: with the gift switch off the money module offers no cash.
        info->basic().gifts_switch = false;
    }
    // The replaced function captures this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { ProjectApp::SharedWindowSeams::showRewardedVideo = nullptr; }

    // Returns the live stored list by reference. Writing through it changes what the controller
    // reads next, without going through a save.
    IntList& Counts() { return *prefs->Get(PreferencesField::coinTaskCount); }
    static void ToScreens(uint32_t id, const QuorelCore::Payload& payload = {}) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    // The payload must hold an int32_t, as the controller tells a position from other payloads by
    // its type. Time is then run because the tests look for the window only after the dispatch has
    // had a chance to show it.
    void Finish(int32_t i) {
        ToScreens(UICtrlMsg::MM_DailyTaskUI_Finish, int32_t{i});
        Run(0.5);
    }
    // Gives null when the controller is not there, when it has no window, and also when the window
    // still exists but is marked closed. Tests can therefore treat null as nothing being open.
    static CommonCongratulationUI* Window() {
        auto* window = QuorelCore::ModuleMgr::Instance()->GetUICtrl<CommonCongratulationUICtrl>(
            "CommonCongratulationUICtrl");
        CommonCongratulationUI* ui = window != nullptr ? window->ui() : nullptr;
        return ui != nullptr && !ui->isClose ? ui : nullptr;
    }
    // Turns each credit request into amount@position in sending order, for example
    // 200@["CoinTask1",0,"reward"]. One comparison then covers the amount, the table, the task
    // position and the number of payments.
    static std::vector<std::string> Payments() {
        std::vector<std::string> paid;
        for (const QuorelCore::Json& request : SentOf("C2S_update_credit")) {
            paid.push_back(request["data"]["change"].dump() + "@" +
                           request["data"]["conf_pos"].dump());
        }
        return paid;
    }

    DailyTaskUICtrl* ctrl = nullptr;
    bool videoEarned = true;
    std::vector<std::string> videoTags;
};

// Nothing is dispatched here, so the four zeros must already have been stored by the start that
// the fixture went through.
TEST_F(DailyTaskTest, TheFirstGameStartOfAFreshPlayerStoresOneZeroPerTask) {
    EXPECT_EQ(Counts(), (IntList{0, 0, 0, 0}));
    EXPECT_EQ(DailyTaskUICtrl::taskCount(), 4);
}

// A list of the wrong length is replaced, not padded or cut: {1, 2, 3, 0, 0, 0} against eight rows
// becomes eight zeros, and the 1, 2 and 3 are lost. A new day clears the counts even when the
// length is right.
TEST_F(DailyTaskTest, TheCountersFollowTheTaskCountAtAGameStartAndRestartEachMoneyDay) {
    struct Case {
        const char* name;
        int rows;
        IntList before;
        bool newDay;  // else a game start
        IntList after;
    };
    const std::vector<Case> cases = {
        {"right length: kept", 6, {1, 0, 2, 0, 0, 3}, false, {1, 0, 2, 0, 0, 3}},
        {"empty: six zeros", 6, {}, false, {0, 0, 0, 0, 0, 0}},
        {"the table grew to eight", 8, {1, 2, 3, 0, 0, 0}, false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"the table shrank", 2, {4, 4, 4}, false, {0, 0}},
        {"a new day clears counts", 6, {5, 1, 0, 0, 2, 9}, true, {0, 0, 0, 0, 0, 0}},
        {"a new day fixes the length", 3, {}, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows and counts are both set before the trigger, because the controller compares the two
        // lengths when it handles it.
        BrixelTest::LoadRows(*ProjectApp::Data::CoinTask1VOModel::Instance(), TaskRows(c.rows));
        Counts() = c.before;
        if (c.newDay) {
            // The new day travels over the bus, so this also checks that the controller listens
            // for it. The game start below calls its handler directly.
            QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_NewDayStart);
        } else {
            ctrl->OnGameStart({});
        }
        EXPECT_EQ(Counts(), c.after);
    }
}

TEST_F(DailyTaskTest, ACounterResetGoesOutWithTheDelayedSaveAsOneUpload) {
    // Lets the saves left from the login go out, and the clear then drops their requests.
    // Otherwise they could be counted as uploads of the resets.
    Run(30.0);
    Sent().clear();
    ctrl->OnNewDayStart({});
    ctrl->OnNewDayStart({});
    // Counts the queue entries for this one key, as other preferences may be queued in the same
    // list.
    const auto queued = [](const ProjectApp::SaveBatch::List& list) {
        int n = 0;
        for (const auto& pair : list) {
            n += pair->key == "coinTaskCount" ? 1 : 0;
        }
        return n;
    };
    // Both resets stay queued as separate entries. They are merged only when the delayed save
    // runs, which is why two entries end in one upload.
    EXPECT_EQ(queued(prefs->saveBatch.autoDelaySaveList), 2);
    EXPECT_EQ(queued(prefs->saveBatch.generalSaveList), 0) << "not the fast save";
    EXPECT_TRUE(SentOf("C2S_preferences").empty()) << "not one upload per reset";
    Run(25.0);
    int uploads = 0;
    for (const QuorelCore::Json& request : SentOf("C2S_preferences")) {
        // Uploads that carry other preferences are left out of the count.
        uploads += request["data"].contains("coinTaskCount") ? 1 : 0;
    }
    EXPECT_EQ(uploads, 1);
}

TEST_F(DailyTaskTest, CollectPaysTheRewardOnceAndTheFinishCountsOnce) {
    Finish(0);
    CommonCongratulationUI* ui = Window();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->text_reward->Text(), "200");
    EXPECT_EQ(ui->btn_first->Title(), "DOUBLE COLLECT");
    EXPECT_EQ(Counts(), (IntList{1, 0, 0, 0})) << "counted when the window shows";
    // The first click settles the window. The repeat and the click on the doubling button must add
    // nothing, although the window is still open at that time.
    ui->btn_second->FireClick(false);
    ui->btn_second->FireClick(false);
    ui->btn_first->FireClick(false);
    EXPECT_EQ(Payments(), (std::vector<std::string>{R"(200@["CoinTask1",0,"reward"])"}));
    EXPECT_EQ(ui->gld_reward->Url(), "ui://A000_common/icon_box_o");
    EXPECT_EQ(ui->text_reward->Text(), "200");
    // The opened box stays visible for a while before the window closes, so time has to pass
    // before it can be gone.
    Run(1.0);
    EXPECT_EQ(Window(), nullptr) << "the window closes after showing the open box";
    EXPECT_EQ(Counts(), (IntList{1, 0, 0, 0}));
    EXPECT_EQ(Payments().size(), 1u);
}

// The doubled amount is display only: the text goes from 400 to 800, while two requests of 400 are
// sent for the same position. The finish still counts as one.
TEST_F(DailyTaskTest, DoubleCollectAfterAnEarnedVideoShowsTheDoubleAndPaysTwoSingles) {
    Finish(1);
    CommonCongratulationUI* ui = Window();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->text_reward->Text(), "400");
    ui->btn_first->FireClick(false);
    // One entry means that one video was asked for, and the marker shows that no tag came with it.
    EXPECT_EQ(videoTags, (std::vector<std::string>{"<none>"}));
    EXPECT_EQ(ui->text_reward->Text(), "800");
    EXPECT_EQ(ui->gld_reward->Url(), "ui://A000_common/icon_box_o");
    const std::string single = R"(400@["CoinTask1",1,"reward"])";
    EXPECT_EQ(Payments(), (std::vector<std::string>{single, single}));
    EXPECT_EQ(Counts(), (IntList{0, 1, 0, 0}));
}

TEST_F(DailyTaskTest, AVideoNotEarnedPaysNothingAndLeavesTheWindow) {
    videoEarned = false;
    Finish(0);
    CommonCongratulationUI* ui = Window();
    ASSERT_NE(ui, nullptr);
    ui->btn_first->FireClick(false);
    EXPECT_TRUE(Payments().empty());
    EXPECT_EQ(ui->text_reward->Text(), "200");
    // Comparing pointers shows that it is the very same window, not a new one opened after the
    // refused video.
    EXPECT_EQ(Window(), ui);
}

// Valid positions here are 0 to 3. A count equal to the total blocks the task (5 of 5), and so
// does one beyond it (7 of 3), so the limit cannot be a test for equality.
TEST_F(DailyTaskTest, AFinishOutsideTheTasksOrPastTheDaysTotalShowsNothing) {
    struct Case {
        const char* name;
        QuorelCore::Payload payload;
        IntList counts;
    };
    const std::vector<Case> cases = {
        {"below the tasks", int32_t{-1}, {0, 0, 0, 0}},
        {"past the tasks", int32_t{4}, {0, 0, 0, 0}},
        {"not a position", std::string("0"), {0, 0, 0, 0}},
        {"received total times", int32_t{0}, {5, 0, 0, 0}},
        {"received more than total", int32_t{2}, {0, 0, 7, 0}},
        // The cash-only task while the cash engine offers nothing (gift switch off).
        {"cash-only task without cash", int32_t{3}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counts() = c.counts;
        ToScreens(UICtrlMsg::MM_DailyTaskUI_Finish, c.payload);
        Run(0.5);
        EXPECT_EQ(Window(), nullptr);
        // A refused finish must not be counted either, so the list has to match what the case put
        // in.
        EXPECT_EQ(Counts(), c.counts);
    }
    EXPECT_TRUE(Payments().empty());
}

TEST_F(DailyTaskTest, TheScreenShowsEachTaskWithItsProgressCappedAtTheTotal) {
    // The last task has a total of 2 but a stored count of 5, which should read 2/2. The first is
    // below its total and shows its real 2/5.
    Counts() = {2, 0, 0, 5};
    ToScreens(UICtrlMsg::MM_DailyTaskUI_Open);
    Run(0.5);
    ProjectApp::DailyTaskUI* ui = ctrl->ui();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->list_taskTreeList, nullptr);
    ASSERT_EQ(ui->list_taskTreeList->NumItems(), 4);
    auto* first =
        dynamic_cast<UI::MM306_dailyTask::com_taskItem*>(ui->list_taskTreeList->GetChildAt(0));
    auto* last =
        dynamic_cast<UI::MM306_dailyTask::com_taskItem*>(ui->list_taskTreeList->GetChildAt(3));
    ASSERT_TRUE(first != nullptr && last != nullptr);
    EXPECT_EQ(first->text_iconDesc->Text(), "Combo\n\n5");
    EXPECT_EQ(first->text_taskDescribe->Text(), "Clear 5 blocks at once");
    EXPECT_EQ(first->text_rewardValue->Text(), "200");
    EXPECT_EQ(first->loader_icon->Url(), "ui://A000_common/icon_combo5");
    EXPECT_EQ(first->text_taskProgress->Text(), "Received/Total(2/5)");
    EXPECT_EQ(last->text_taskProgress->Text(), "Received/Total(2/2)");

    auto* screen = dynamic_cast<UI::MM306_dailyTask::com_dailyTask*>(ui->ui);
    ASSERT_NE(screen, nullptr);
    // The screen is gone as soon as the click returns; no time is run before the check.
    screen->btn_close->FireClick(false);
    EXPECT_EQ(ctrl->ui(), nullptr);
}

// The two tables differ at the same position: position 1 pays 200 in the second table and 400 in
// the first, so the reward shows which one was read. The first table still sets the list length at
// four, which leaves positions 2 and 3 without a row.
TEST_F(DailyTaskTest, WithTheFlagOffTheRowsComeFromTheSecondTableButTheirNumberFromTheFirst) {
    BrixelTest::LoadRows(*ProjectApp::Data::CoinTask2VOModel::Instance(), TaskRows(2));
    prefs->Set(PreferencesField::configFlag, false);
    ASSERT_NE(DailyTaskUICtrl::GetTaskFromVo(1), nullptr);
    EXPECT_EQ(DailyTaskUICtrl::GetTaskFromVo(1)->reward, 200);
    EXPECT_EQ(DailyTaskUICtrl::GetTaskFromVo(2), nullptr);
    ToScreens(UICtrlMsg::MM_DailyTaskUI_Open);
    Run(0.5);
    ProjectApp::DailyTaskUI* ui = ctrl->ui();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->list_taskTreeList->NumItems(), 4);
    auto* empty =
        dynamic_cast<UI::MM306_dailyTask::com_taskItem*>(ui->list_taskTreeList->GetChildAt(2));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text_taskDescribe->Text(), "") << "a position without a row stays empty";
    ToScreens(UICtrlMsg::MM_DailyTaskUI_Close);
    // The paid row is the second table's.
    Finish(0);
    CommonCongratulationUI* window = Window();
    ASSERT_NE(window, nullptr);
    window->btn_second->FireClick(false);
    EXPECT_EQ(Payments(), (std::vector<std::string>{R"(100@["CoinTask2",0,"reward"])"}));
    // Position 2 is inside the task count but has no row, which must stop the finish before it is
    // counted.
    Finish(2);
    EXPECT_EQ(Counts()[2], 0) << "no row, no window";
}

TEST_F(DailyTaskTest, ARowMissingCellsIsSkippedInPlaceAndTheRowsAfterItKeepTheirPositions) {
    // Capturing starts before the rows are loaded, so the message is caught whether it is written
    // on loading or on reading.
    BrixelTest::LogCapture log;
    BrixelTest::LoadRows(
        *ProjectApp::Data::CoinTask1VOModel::Instance(),
        R"([{"id":1,"combo":[5],"reward":100,"total":3,"content":"a","imgUrl":"icon_combo5",
             "isCongratulation":true,"isDouble":false,"hasGpCard":false},
            {"id":2,"combo":[6],"reward":100},
            {"id":3,"combo":[7],"reward":300,"total":3,"content":"c","imgUrl":"icon_combo5",
             "isCongratulation":true,"isDouble":false,"hasGpCard":false}])");
    EXPECT_EQ(DailyTaskUICtrl::taskCount(), 3);
    EXPECT_EQ(DailyTaskUICtrl::GetTaskFromVo(1), nullptr);
    EXPECT_TRUE(log.HasContaining("row 1 lacks its combo, reward or total"));
    // No game start or new day follows the load, so the list is given the length of the new table
    // by hand.
    Counts() = {0, 0, 0};
    Finish(1);
    EXPECT_EQ(Window(), nullptr);
    Finish(2);
    CommonCongratulationUI* ui = Window();
    ASSERT_NE(ui, nullptr);
    // These rows are not doubled, so here the first button pays the single reward: one request of
    // 300, still under position 2 although row 1 was skipped.
    ui->btn_first->FireClick(false);
    EXPECT_EQ(Payments(), (std::vector<std::string>{R"(300@["CoinTask1",2,"reward"])"}));
    EXPECT_EQ(Counts(), (IntList{0, 0, 1}));
}

}  // namespace
