/*
 * Checks how a button record turns into a button of the reward window and what a tap on it does.
 * Records are built directly or through the NormalBtn and VideoBtn factories, sent to the window
 * inside its open message, and judged by the button's controllers or by a tap. The fixture's run
 * counter, raised by the callback from Count, shows whether the record's own action ran. Video
 * buttons ask the static showRewardedVideo hook first, and its answer decides whether the action
 * follows. Taps count only once the opening has played, which is why OpenWith runs the clock
 * before it returns.
 */
#include "presentation/windows/BtnData.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SharedWindowsFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/app/LanguageVOModel.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "presentation/windows/TipsUI.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace {

using ProjectApp::CommonCongratulateData;
using ProjectApp::CommonCongratulationUI;
using ProjectApp::CommonCongratulationUICtrl;
using ProjectApp::SharedWindowSeams;
using ProjectApp::UICtrlMsg;
using Btn = CommonCongratulateData::Btn;

class BtnDataTest : public BrixelTest::SharedWindowsFixture {
  protected:
    // A reward window whose first button is `button`, past its opening.
    CommonCongratulationUI* OpenWith(std::shared_ptr<Btn> button) {
        CommonCongratulateData data;
        data.firstBtnData = std::move(button);
        Send(UICtrlMsg::CongratulationUI_Open, QuorelCore::Payload(data));
        CommonCongratulationUI* ui = congratulation.ui();
        // A window that did not open is returned as null without waiting, so callers assert on the
        // result before they use it.
        if (ui != nullptr && ui->tra_open != nullptr) {
            // The half second on top of the transition's length leaves room for the screen
            // manager's own opening animation.
            Runtime().RunFor(ui->tra_open->TotalDuration() + 0.5);
        }
        return ui;
    }

    int runs = 0;
    Btn::Callback Count() {
        // The callback captures the fixture, so the record holding it must not be tapped after the
        // test has ended.
        return [this](CommonCongratulationUICtrl&) { ++runs; };
    }
};

TEST_F(BtnDataTest, TheButtonShowsTitleIconAndStyleThroughItsControllers) {
    auto data = std::make_shared<Btn>("COLLECT", nullptr);
    data->icon = "ui://A000_common/icon_coin";
    data->style = 1;
    CommonCongratulationUI* ui = OpenWith(data);
    ASSERT_NE(ui, nullptr);
    Toolkit::Button& button = *ui->btn_first;
    EXPECT_EQ(button.Title(), "COLLECT");
    // Index 0 goes with a record that has an icon, index 1 with one that has none.
    EXPECT_EQ(button.GetController("cont_icon")->SelectedIndex(), 0);
    EXPECT_EQ(button.GetController("cont_style")->SelectedIndex(), 1);
    // A style outside the two looks still lands on a valid page: 5 selects index 1. The second
    // button has no record here, so SetStyle works without one.
    ui->btn_second->SetStyle(5);
    EXPECT_EQ(ui->btn_second->GetController("cont_style")->SelectedIndex(), 1);
}

TEST_F(BtnDataTest, ANormalButtonHasNoIconAndThePositiveLook) {
    CommonCongratulationUI* ui = OpenWith(Btn::NormalBtn(Count(), "COLLECT"));
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->btn_first->GetController("cont_icon")->SelectedIndex(), 1);
    EXPECT_EQ(ui->btn_first->GetController("cont_style")->SelectedIndex(), 0);
    Tap(*ui->btn_first);
    EXPECT_EQ(runs, 1);
}

TEST_F(BtnDataTest, ANormalButtonTranslatesItsTitle) {
    // The rows are loaded before the controller starts, and the config message then makes it
    // settle on a language. Only after that does a factory find the row for "COLLECT" and give
    // "AMBIL".
    BrixelTest::LoadRows(*ProjectApp::Data::LanguageVOModel::Instance(),
                         R"([{"id":1,"key":"COLLECT","en":"COLLECT","@in":"AMBIL"}])");
    ProjectApp::LanguageCtrl language;
    language.ctrlName = "LanguageCtrl";
    language.Init();
    QuorelCore::AppDispatcher::Instance()->Dispatch(
        QuorelCore::AppMsg::System_LocalConfigInitComplete);
    // Asserted first, so that a wrong language is not mistaken for a failed title lookup.
    ASSERT_EQ(language.currLanguage, "@in");
    EXPECT_EQ(Btn::NormalBtn(nullptr, "COLLECT")->title, "AMBIL");
    // A video button's title is taken as given.
    EXPECT_EQ(Btn::VideoBtn(nullptr, "COLLECT", std::nullopt)->title, "COLLECT");
    language.Dispose();
}

TEST_F(BtnDataTest, AVideoButtonHasTheVideoIconAndTheNegativeLook) {
    // The factory fills in style and icon by itself; the caller gives just the callback, the title
    // and an optional tag.
    auto video = Btn::VideoBtn(Count(), "FREE", std::string("INGAME_SUPER"));
    EXPECT_EQ(video->style, 1);
    EXPECT_EQ(video->icon, "ui://A001_commonModule/icon_video");
    CommonCongratulationUI* ui = OpenWith(video);
    ASSERT_NE(ui, nullptr);
    // Both indices are the reverse of the normal button's, which shows 1 for the icon and 0 for
    // the style.
    EXPECT_EQ(ui->btn_first->GetController("cont_icon")->SelectedIndex(), 0);
    EXPECT_EQ(ui->btn_first->GetController("cont_style")->SelectedIndex(), 1);
}

// The answer the fake video gives, and how many times the button's callback must then have run.
struct VideoCase {
    bool earned;
    int runs;
};

class BtnDataVideo : public BtnDataTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(BtnDataVideo, TheCallbackRunsOnlyAfterAnEarnedVideo) {
    std::vector<std::optional<std::string>> tags;
    // The fake answers inside the call, so the outcome can be checked right after the tap without
    // running the clock. It writes to tags by reference and may be called only while this test
    // body is running.
    SharedWindowSeams::showRewardedVideo = [&tags](const SharedWindowSeams::VideoAnswer& answer,
                                                   const std::optional<std::string>& tag) {
        tags.push_back(tag);
        answer(GetParam().earned);
    };
    CommonCongratulationUI* ui =
        OpenWith(Btn::VideoBtn(Count(), "FREE", std::string("LUCKY_SPIN")));
    ASSERT_NE(ui, nullptr);
    Tap(*ui->btn_first);
    EXPECT_EQ(runs, GetParam().runs);
    // One tap makes one request, and the tag given to the factory arrives unchanged, whether or
    // not the video is earned.
    EXPECT_EQ(tags, (std::vector<std::optional<std::string>>{"LUCKY_SPIN"}));
    // A button with a callback leaves closing to that callback, so the window stays open in both
    // cases.
    EXPECT_EQ(congratulation.ui(), ui);
}

INSTANTIATE_TEST_SUITE_P(Answers, BtnDataVideo,
                         ::testing::Values(VideoCase{true, 1}, VideoCase{false, 0}),
                         [](const auto& info) {
                             return std::string(info.param.earned ? "Earned" : "NotEarned");
                         });

// The advert facade tells the player through the host's own tip (a toast), not a game window.
TEST_F(BtnDataTest, WithoutAnAdvertServiceTheVideoIsNotReadyAndThePlayerIsTold) {
    std::vector<std::string> platformTips;
    // Kept in a variable because the same listener object is needed again to remove it.
    const auto listener = QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
        [&platformTips](const QuorelCore::Payload& payload) {
            // The pointer form of any_cast gives null for a payload of another type, where the
            // value form would throw.
            if (const auto* text = std::any_cast<std::string>(&payload)) {
                platformTips.push_back(*text);
            }
        });
    auto* app = QuorelCore::AppDispatcher::Instance();
    app->AddListener(QuorelCore::AppMsg::UI_ShowPlatformTipsUI, listener);
    CommonCongratulationUI* ui = OpenWith(Btn::VideoBtn(Count(), "FREE", std::nullopt));
    ASSERT_NE(ui, nullptr);
    Tap(*ui->btn_first);
    // The listener writes to a local vector by reference, so it is taken off the dispatcher while
    // that vector still exists.
    app->RemoveListener(QuorelCore::AppMsg::UI_ShowPlatformTipsUI, listener);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(congratulation.ui(), ui);
    EXPECT_EQ(platformTips, std::vector<std::string>{"Watch video loading, Please try again."});
}

TEST_F(BtnDataTest, AVideoButtonWithoutCallbackClosesAfterAnEarnedVideo) {
    // The fake grants the reward at once. With no callback to run, the earned answer closes the
    // window instead.
    SharedWindowSeams::showRewardedVideo = [](const SharedWindowSeams::VideoAnswer& answer,
                                              const std::optional<std::string>&) { answer(true); };
    CommonCongratulationUI* ui = OpenWith(Btn::VideoBtn(nullptr, "FREE", std::nullopt));
    ASSERT_NE(ui, nullptr);
    Tap(*ui->btn_first);
    EXPECT_EQ(congratulation.ui(), nullptr);
}

}  // namespace
