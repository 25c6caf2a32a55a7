/*
 * Feeds ShareConfig rows to the activity model, opens the hub through the screen bus and checks
 * what each row shows and what its button does. The model builds the texts and the row list
 * separately, and the opened screen makes its list cells from them. A click ends either in a
 * screen-bus request, collected in asked, or in a web address collected by the engine's
 * Application. Tests with rows of their own call Rebuild before Open, so that the screen is made
 * from those rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/hub/ActivityItemGCtrl.h"
#include "activities/hub/ActivityModel.h"
#include "activities/hub/ActivityUI.h"
#include "activities/hub/ActivityUICtrl.h"
#include "activities/ui/CS606_sprintActivity/com_sprintActivity.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/tables/activity/ShareConfigVOModel.h"
#include "engine/app/Application.h"
#include "money/MoneyFixture.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "support/LogCapture.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::ActivityItemGCtrl;
using ProjectApp::ActivityModel;
using ProjectApp::UICtrlMsg;

constexpr const char* FacebookText = "Follow Facebook HomePage to Participate in the Lucky Draw";
constexpr const char* YoutubeText = "Subscribe to Youtube Channel to join Rewards Activites";

// The game past its login with the built ShareConfig (Facebook, Instagram, Twitter, Youtube)
// and the hub built from it; the screen bus's check-in and invitation requests are recorded.
class ActivityHubTest : public BrixelTest::MoneyFixture {
  protected:
    // The base SetUp brings the game past its login, so the model and controller are looked up
    // only after it. A failed assertion here makes GoogleTest skip the test body, which therefore
    // uses both pointers unchecked.
    void SetUp() override {
        MoneyFixture::SetUp();
        model = ActivityModel::Inst;
        ASSERT_NE(model, nullptr);
        ctrl = QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::ActivityUICtrl>(
            "ActivityUICtrl");
        ASSERT_NE(ctrl, nullptr);
        for (uint32_t id : {UICtrlMsg::C_OpenCheckInUI, UICtrlMsg::C_OpenInviteUI}) {
            // The id is captured by value because the loop variable is gone by the time a request
            // arrives.
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const QuorelCore::Payload&) { asked.push_back(id); }));
        }
    }

    // Rebuilds the rows and texts from these ShareConfig rows, the optional rows on.
    void Rebuild(const std::string& rows, bool optionalRows) {
        BrixelTest::LoadRows(*ProjectApp::Data::ShareConfigVOModel::Instance(), rows);
        // Both switches are set before the two builds, which read them: when on, the list starts
        // with 1000001:CheckIn and 1000002:Invite ahead of the table's rows.
        model->checkInUI = optionalRows;
        model->inviteUI = optionalRows;
        model->InitActivityContentDic();
        model->InitActivityList();
    }
    // Changes the switch and announces it, which is what lets the model react. Tests that write
    // gifts_switch directly do so to change the value without that announcement.
    void SetGiftSwitch(bool on) {
        info->basic().gifts_switch = on;
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Info_Updated);
    }
    // Opens the hub as the game does and gives it half a second to appear. The result is null if
    // no screen came up, and it is no longer valid once the hub is closed.
    ProjectApp::ActivityUI* Open() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::ActivityUI_Open);
        Run(0.5);
        return ctrl->ui();
    }
    // Finds the controller of the cell at position i, or null when there is no such cell or no
    // controller for it. The contains check comes first, because indexing a standard map with an
    // unknown key would add an empty entry to the screen's own table.
    static ActivityItemGCtrl* Row(ProjectApp::ActivityUI& ui, int i) {
        Toolkit::Object* cell = ui.list_activity->GetChildAt(i);
        return cell != nullptr && ui.mActivitytems.contains(cell) ? ui.mActivitytems[cell].get()
                                                                  : nullptr;
    }
    // Expected icon addresses come from the game's own lookup, so a test is not tied to their
    // exact form.
    static std::string Icon(std::string_view name) {
        return QuorelCore::CommonLoadMgr::LoadGameUiKitUrl(name);
    }
    // Flattens the list to strings such as "7:Facebook", so that one comparison covers ids, kinds,
    // order and length.
    std::vector<std::string> Jumps() const {
        std::vector<std::string> jumps;
        for (const auto& row : model->activityList) {
            jumps.push_back(std::to_string(row.id) + ":" + row.jump);
        }
        return jumps;
    }

    // Both are borrowed from the game, not owned by the fixture.
    ActivityModel* model = nullptr;
    ProjectApp::ActivityUICtrl* ctrl = nullptr;
    // Ids of the check-in and invitation requests in order of arrival; it keeps growing until a
    // test clears it.
    std::vector<uint32_t> asked;
};

TEST_F(ActivityHubTest, AsShippedTheHubListsExactlyTheSocialRowsInFileOrder) {
    EXPECT_EQ(Jumps(),
              (std::vector<std::string>{"1:Facebook", "2:Instagram", "3:Twitter", "4:Youtube"}));
    ProjectApp::ActivityUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->list_activity->NumItems(), 4);
    ActivityItemGCtrl* facebook = Row(*ui, 0);
    ActivityItemGCtrl* youtube = Row(*ui, 3);
    ASSERT_TRUE(facebook != nullptr && youtube != nullptr);
    EXPECT_EQ(facebook->text_acitivityIntroduce->Text(), FacebookText);
    EXPECT_EQ(youtube->text_acitivityIntroduce->Text(), YoutubeText);
    EXPECT_EQ(facebook->gld_activityIcon->Url(), Icon("icon_facebook"));
    // The line above would also pass if the lookup gave an empty string on both sides, so the
    // address is checked to be non-empty.
    EXPECT_FALSE(Icon("icon_facebook").empty());
    youtube->btn_letGo->FireClick(false);
    // Compares the whole record, so the click must have opened exactly one address and nothing may
    // have opened one earlier.
    EXPECT_EQ(Engine::Application::OpenedURLs(),
              (std::vector<std::string>{"https://brixel.example/social/youtube"}));

    auto* screen = dynamic_cast<UI::CS606_sprintActivity::com_sprintActivity*>(ui->ui);
    ASSERT_NE(screen, nullptr);
    screen->btn_close->FireClick(false);
    // No frame runs between the click and this check: the controller lets go of its screen at
    // once. The pointers taken from the first screen are not used after this.
    EXPECT_EQ(ctrl->ui(), nullptr);
    ProjectApp::ActivityUI* again = Open();
    EXPECT_NE(again, nullptr) << "a closed hub opens again";
}

TEST_F(ActivityHubTest, EachRowShowsTheTextOfItsKindAndItsButtonActsByExactKind) {
    // Set before Rebuild, because the check-in text is chosen from the switch while the texts are
    // built.
    info->basic().gifts_switch = false;
    // Two rows share a kind but have different links, one kind is in lower case, one is unknown,
    // and the last two have links that are not secure web addresses.
    Rebuild(R"([{"id":7,"jump":"Facebook","androidLink":"https://a.example/one"},
                {"id":8,"jump":"Facebook","androidLink":"https://a.example/two"},
                {"id":9,"jump":"facebook","androidLink":"https://a.example/lower"},
                {"id":10,"jump":"Weibo","androidLink":"https://a.example/weibo"},
                {"id":11,"jump":"Youtube","androidLink":"http://a.example/plain"},
                {"id":12,"jump":"Twitter","androidLink":"javascript:void"}])",
            true);
    EXPECT_EQ(Jumps(), (std::vector<std::string>{"1000001:CheckIn", "1000002:Invite", "7:Facebook",
                                                 "8:Facebook", "9:facebook", "10:Weibo",
                                                 "11:Youtube", "12:Twitter"}));
    ProjectApp::ActivityUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->list_activity->NumItems(), 8);
    // What one row must show, and what a single click on its button must add to each of the two
    // records.
    struct Case {
        int row;
        std::string text;
        std::string icon;
        std::vector<uint32_t> asked;
        std::vector<std::string> opened;
    };
    const std::string facebookIcon = Icon("icon_facebook");
    // Rows 2 and 3 show that each button uses its own row's link, not the first one of its kind.
    // Row 4, "facebook" in lower case, still gets the icon but neither text nor action, so the
    // icon match ignores case while the other two need the exact kind. Row 5 has an unknown kind
    // and stays blank and idle.
    const std::vector<Case> cases = {
        {0, ActivityModel::CheckInDiamondsText.data(), "", {UICtrlMsg::C_OpenCheckInUI}, {}},
        {1, "Rewards Activity To Invite Friends", "", {UICtrlMsg::C_OpenInviteUI}, {}},
        {2, FacebookText, facebookIcon, {}, {"https://a.example/one"}},
        {3, FacebookText, facebookIcon, {}, {"https://a.example/two"}},
        {4, "", facebookIcon, {}, {}},
        {5, "", "", {}, {}},
        // Only secure web addresses from the configuration reach the browser.
        {6, YoutubeText, Icon("icon_youtube"), {}, {}},
        {7,
         "Follow Twitter HomePage to Participate in Rewards Activites",
         Icon("icon_twitter"),
         {},
         {}},
    };
    // The trace adds the row number to a failure message, as the checks are the same for all rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ActivityItemGCtrl* row = Row(*ui, c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text_acitivityIntroduce->Text(), c.text);
        EXPECT_EQ(row->gld_activityIcon->Url(), c.icon);
        asked.clear();
        // The engine's record grows over the whole test, so the part present before the click is
        // cut off. At row 3 it already holds the first Facebook link; dropping that one leaves
        // just the address this click opened.
        const std::vector<std::string> before = Engine::Application::OpenedURLs();
        row->btn_letGo->FireClick(false);
        EXPECT_EQ(asked, c.asked);
        std::vector<std::string> opened = Engine::Application::OpenedURLs();
        opened.erase(opened.begin(), opened.begin() + static_cast<std::ptrdiff_t>(before.size()));
        EXPECT_EQ(opened, c.opened);
    }
}

// The switch to cash goes one way: turning the gift switch off again does not bring the diamonds
// text back, only a new build of the texts does.
TEST_F(ActivityHubTest, TheCheckInTextTurnsToCashWithTheGiftSwitchAndStaysUntilTheNextBuild) {
    info->basic().gifts_switch = false;
    Rebuild(R"([{"id":1,"jump":"Facebook","androidLink":"https://a.example/f"}])", true);
    EXPECT_EQ(model->ContentOf("CheckIn"), ActivityModel::CheckInDiamondsText);
    SetGiftSwitch(true);
    EXPECT_EQ(model->ContentOf("CheckIn"), ActivityModel::CheckInCashText);
    SetGiftSwitch(false);
    EXPECT_EQ(model->ContentOf("CheckIn"), ActivityModel::CheckInCashText);
    // The switch is still off from the call above, so this build picks the diamonds text again.
    model->InitActivityContentDic();
    EXPECT_EQ(model->ContentOf("CheckIn"), ActivityModel::CheckInDiamondsText);
    // Built while the switch is on, it starts with the cash text.
    info->basic().gifts_switch = true;
    model->InitActivityContentDic();
    EXPECT_EQ(model->ContentOf("CheckIn"), ActivityModel::CheckInCashText);
}

TEST_F(ActivityHubTest, AnEmptyTableWithTheOptionalRowsOffGivesAnEmptyHub) {
    Rebuild("[]", false);
    EXPECT_TRUE(model->activityList.empty());
    EXPECT_TRUE(model->activityContentDic.empty());
    ProjectApp::ActivityUI* ui = Open();
    // An empty hub still opens as a screen, just with no rows in its list.
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->list_activity->NumItems(), 0);
}

TEST_F(ActivityHubTest, AShareRowWithoutItsKindIsLeftOutWithALogLine) {
    // Capturing starts before Rebuild, because the log line is written while the rows are built.
    BrixelTest::LogCapture log;
    Rebuild(R"([{"id":1,"androidLink":"https://a.example/none"},
                {"id":2,"jump":"Twitter","androidLink":"https://a.example/t"}])",
            false);
    // The bad row is skipped on its own and the rows after it are still listed. The log counts
    // table rows from 0, so the row with id 1 is reported as row 0.
    EXPECT_EQ(Jumps(), (std::vector<std::string>{"2:Twitter"}));
    EXPECT_TRUE(log.HasContaining("row 0 has no jump"));
}

}  // namespace
