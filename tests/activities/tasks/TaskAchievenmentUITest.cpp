/*
 * Opens the achievement screen on a small table and checks what its sections and rows show and do.
 * Rebuilding the task lists comes first, then the open message, and after a few frames the screen
 * holds one section controller per kind, each with its own row controllers. Rows take their
 * progress from the daily or lifetime counters and, for the phone task, from the player's profile.
 * A claim click only sends the row out on the bus.
 */
#include "activities/tasks/TaskAchievenmentUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskFixture.h"
#include "activities/ActivityScreens.h"
#include "activities/tasks/TaskAchievenmentUICtrl.h"
#include "activities/tasks/TaskItemGCtrl.h"
#include "activities/tasks/TaskListGCtrl.h"
#include "activities/ui/CS601_taskAchievements/com_taskAchievements.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/screens/UIMgr.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"
#include "toolkit/Window.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::TaskItemGCtrl;
using ProjectApp::TaskListGCtrl;
using ProjectApp::UICtrlMsg;

// Each key has a single row without a follow-up, so these four rows stay on show whatever is
// claimed. Three are daily and one is a lifetime achievement.
constexpr const char* Rows = R"([
    {"id": 1, "type": 1, "taskKey": "Watch_N_videos", "desc": "", "value": 5, "joinId": 0,
     "rewardType": 1, "reward": 100},
    {"id": 2, "type": 1, "taskKey": "Have_N_share", "desc": "", "value": 20, "joinId": 0,
     "rewardType": 1, "reward": 300},
    {"id": 3, "type": 1, "taskKey": "Binding_phone", "desc": "", "value": 1, "joinId": 0,
     "rewardType": 1, "reward": 50},
    {"id": 4, "type": 2, "taskKey": "Invite_N_Friends", "desc": "", "value": 3, "joinId": 0,
     "rewardType": 2, "reward": 150}
])";

class TaskAchievenmentUITest : public BrixelTest::TaskFixture {
  protected:
    // The screen layers are started before the controller is initialised. It is a plain member
    // here, not fetched from the module manager, so its name has to be set by hand.
    TaskAchievenmentUITest() {
        mgr = BrixelTest::StartActivityScreens();
        screen.ctrlName = "TaskAchievenmentUICtrl";
        screen.Init();
        UseRows(Rows);
    }
    // Disposing here takes the screen down while the base fixture still exists, since a derived
    // destructor runs before that of its base.
    ~TaskAchievenmentUITest() override { screen.Dispose(); }

    // The lists must be rebuilt before the open message, as the screen shows what the last rebuild
    // left. The frames give it time to build its cells, and the result is null if nothing opened.
    ProjectApp::TaskAchievenmentUI* Open() {
        Send(CtrlMsg::UpdateTaskDic);
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenTaskAchievementUI);
        RunFrames(2);
        return screen.ui();
    }
    // The section of list cell i and its row controllers in list order.
    TaskListGCtrl* Section(ProjectApp::TaskAchievenmentUI& ui, int i) {
        Toolkit::Object* cell = ui.list_taskTreeList->GetChildAt(i);
        // The contains check comes before the index operator, which would otherwise insert an
        // empty entry for an unknown cell. The screen keeps ownership, so the pointer should be
        // fetched again after a redraw.
        return cell != nullptr && ui.sections.contains(cell) ? ui.sections[cell].get() : nullptr;
    }
    static TaskItemGCtrl* Row(TaskListGCtrl& section, int i) {
        Toolkit::Object* cell = section.ui->list_taskList->GetChildAt(i);
        return cell != nullptr && section.items.contains(cell) ? section.items[cell].get()
                                                               : nullptr;
    }

    QuorelCore::UIMgr* mgr = nullptr;
    ProjectApp::TaskAchievenmentUICtrl screen;
};

TEST_F(TaskAchievenmentUITest, EachKindGetsItsSectionSizedToItsRowsWithFinishedRowsFirst) {
    // A count of 25 is past the goal of 20, so this row is finished and moves to the front. The
    // two unfinished rows behind it keep their table order.
    Daily()["Have_N_share"] = 25;
    ProjectApp::TaskAchievenmentUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->baseGObj->Parent(), mgr->GetLayerWindow(3));
    EXPECT_EQ(ui->keys, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(ui->list_taskTreeList->NumItems(), 2);
    TaskListGCtrl* daily = Section(*ui, 0);
    TaskListGCtrl* life = Section(*ui, 1);
    ASSERT_TRUE(daily != nullptr && life != nullptr);
    EXPECT_EQ(daily->ui->text_title->Text(), "DAILY TASK");
    EXPECT_EQ(life->ui->text_title->Text(), "ACHIEVEMENT");
    std::vector<std::string> order;
    for (const auto& row : daily->taskList) {
        order.push_back(row.taskKey);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Have_N_share", "Watch_N_videos", "Binding_phone"}));
    EXPECT_EQ(daily->ui->list_taskList->Width(), 633);
    // The list grows by 161 for each row and the section adds 70 around it: three rows give 483
    // and 553, one row gives a section of 231.
    EXPECT_EQ(daily->ui->list_taskList->Height(), 161 * 3);
    EXPECT_EQ(daily->ui->Width(), 652);
    EXPECT_EQ(daily->ui->Height(), 161 * 3 + 70);
    EXPECT_EQ(life->ui->Height(), 161 + 70);
}

TEST_F(TaskAchievenmentUITest, ARowShowsItsProgressCappedAtTheGoalAndItsClaimState) {
    Daily()["Have_N_share"] = 25;
    ProjectApp::TaskAchievenmentUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    TaskListGCtrl* daily = Section(*ui, 0);
    ASSERT_NE(daily, nullptr);
    TaskItemGCtrl* done = Row(*daily, 0);
    TaskItemGCtrl* none = Row(*daily, 1);
    ASSERT_TRUE(done != nullptr && none != nullptr);
    // The count of 25 is shown as 20/20 and the bar stops at 100. Finished and not yet claimed,
    // the row has an active button; the row at 0/5 has a grey one that takes no touches.
    EXPECT_EQ(done->ui->text_taskProgress->Text(), "20/20");
    EXPECT_DOUBLE_EQ(done->ui->pb_taskProgress->Value(), 100);
    EXPECT_EQ(done->ui->text_rewardValue->Text(), "×300");
    EXPECT_EQ(done->ui->text_taskDescribe->Text(), done->taskConfig->GetName());
    EXPECT_TRUE(done->ui->btn_claim->Touchable());
    EXPECT_FALSE(done->ui->btn_claim->Grayed());
    EXPECT_EQ(none->ui->text_taskProgress->Text(), "0/5");
    EXPECT_DOUBLE_EQ(none->ui->pb_taskProgress->Value(), 0);
    EXPECT_FALSE(none->ui->btn_claim->Touchable());
    EXPECT_TRUE(none->ui->btn_claim->Grayed());
}

TEST_F(TaskAchievenmentUITest, APhoneOnTheProfileFinishesThePhoneTaskAtTheNextRebuild) {
    ProjectApp::TaskAchievenmentUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Without a phone number on the profile the task is unfinished and comes last, as in the
    // table.
    EXPECT_EQ(Section(*ui, 0)->taskList.back().taskKey, "Binding_phone");
    // The profile alone is changed and no counter is written, so the finished state can only come
    // from the rebuild reading the profile.
    info->infoData->personal = std::make_shared<ProjectApp::Protocol::Personal>();
    info->infoData->personal->mobile = "81234567";
    Send(CtrlMsg::UpdateTaskDic);  // announces 190004, which redraws the open screen
    RunFrames(1);
    // The section is looked up again because the redraw may have replaced its cells and
    // controllers.
    TaskListGCtrl* daily = Section(*ui, 0);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->taskList.front().taskKey, "Binding_phone");
    TaskItemGCtrl* phone = Row(*daily, 0);
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->ui->text_taskProgress->Text(), "1/1");
    EXPECT_TRUE(phone->ui->btn_claim->Touchable());
}

TEST_F(TaskAchievenmentUITest, AClaimAnnouncesItsRowAndTheCloseButtonClosesTheScreen) {
    // Exactly the goal of 3, in the lifetime counters, which the achievement section reads.
    Life()["Invite_N_Friends"] = 3;
    ProjectApp::TaskAchievenmentUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    std::vector<std::string> claimed;
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        CtrlMsg::ClaimTaskAchievement,
        QuorelCore::CtrlDispatcher::ListenerType::FromFunction([&](const QuorelCore::Payload& row) {
            // The pointer form of any_cast gives null for another payload type instead of
            // throwing, so a wrong payload shows up as an empty list below.
            if (const auto* task = std::any_cast<ProjectApp::Data::TaskVO>(&row)) {
                claimed.push_back(task->taskKey);
            }
        }));
    // Section 1 is the achievement kind, and its single row is at index 0.
    TaskItemGCtrl* invite = Row(*Section(*ui, 1), 0);
    ASSERT_NE(invite, nullptr);
    invite->ui->btn_claim->FireClick(false);
    EXPECT_EQ(claimed, (std::vector<std::string>{"Invite_N_Friends"}));
    // A claim changes nothing by itself.
    EXPECT_TRUE(Prefs().Get(ProjectApp::PreferencesField::claim_achievements)->empty());
    auto* close = dynamic_cast<UI::CS601_taskAchievements::com_taskAchievements*>(ui->ui);
    ASSERT_NE(close, nullptr);
    close->btn_close->FireClick(false);
    // The click closes the screen at once, with no frame run in between.
    EXPECT_EQ(screen.ui(), nullptr);
}

}  // namespace
