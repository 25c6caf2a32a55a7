/*
 * Prepares the running game for the spin tests and gives them short handles on it. SetUp installs
 * a channel that records toasts, fetches the controller and model, and shrinks the static limits
 * so that refills and the video count are quickly reached. A test usually fixes the winning cell
 * with OnlyCell, sets the stored charges, opens the screen and presses the button. It then runs
 * game time until the reward is due. TearDown sets the static values again, since they outlive
 * each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/binders/MM504_spin/btn_item.h"
#include "activities/binders/MM504_spin/btn_startSpin.h"
#include "activities/binders/MM504_spin/com_spin.h"
#include "activities/binders/MM504_spin/com_spinPanel.h"
#include "activities/binders/MM504_spin/com_spinRot.h"
#include "activities/binders/MM504_spin/com_spinTime.h"
#include "activities/spin/SpinModel.h"
#include "activities/spin/SpinUI.h"
#include "activities/spin/SpinUICtrl.h"
#include "core/app/AppConst.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/player/PreferencesField.h"
#include "data/tables/activity/MMSpinConstVOStatic.h"
#include "data/tables/activity/MMSpinVOModel.h"
#include "money/MoneyFixture.h"
#include "native/Channel.h"
#include "support/RecordingChannel.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace SpinTests {

using ProjectApp::PreferencesField;

// The statistics recorder that also keeps the toasts shown.
class ToastChannel : public BrixelTest::RecordingChannel {
  public:
    // Only a reference to the toasts is kept, so the vector must live longer than the channel.
    ToastChannel(std::vector<std::string>& sent, std::vector<std::string>& toasts)
        : RecordingChannel(sent), m_toasts(toasts) {}
    void toast(std::string_view s) override { m_toasts.push_back(std::string(s)); }

  private:
    std::vector<std::string>& m_toasts;
};

// The game past its login and game start with the gift switch on, the spin's controller and model
// as the registration table made them, the refill seconds R = 100, toasts and requests recorded.
class SpinFixture : public BrixelTest::MoneyFixture {
  protected:
    // A round number keeps the sums easy to follow: five charges are worth 500 seconds, and 250
    // seconds are two charges and a half.
    static constexpr int64_t R = 100;

    void SetUp() override {
        MoneyFixture::SetUp();
        // Comes after the base SetUp, so that this channel is the one in place when the test body
        // runs.
        QuorelCore::Channel::Init(std::make_unique<ToastChannel>(statistics, toasts));
        ctrl = QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::SpinUICtrl>("SpinUICtrl");
        ASSERT_NE(ctrl, nullptr);
        model = ctrl->model;
        ASSERT_NE(model, nullptr);
        ProjectApp::Data::MMSpinConstVOStatic::spinRewardRefreshTime = static_cast<int32_t>(R);
        // Two videos a day let a test reach the limit with a few presses.
        ProjectApp::Data::MMSpinConstVOStatic::spinVideoRewardMaxCount = 2;
        // The sign-in window of the first lobby opening is not what these tests look at.
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(
            ProjectApp::UICtrlMsg::MM_SignInUI_Close);
        Run(1.0);
    }
    void TearDown() override {
        ProjectApp::Data::MMSpinConstVOStatic::spinRewardRefreshTime = 5400;
        ProjectApp::Data::MMSpinConstVOStatic::spinVideoRewardMaxCount = 50;
        // A test may switch the video's success off, so it is put back for the next one.
        QuorelCore::AppConst::ChannelTest_isPreLoadVideoAdSuccess = true;
    }

    // Nine cells of which only `cell` has weight (with the gift switch on and off), of `type`.
    static void OnlyCell(int cell, int type, int coins = 300, int dollars = 2) {
        std::string rows = "[";
        for (int i = 0; i < 9; ++i) {
            const int weight = i == cell ? 1 : 0;
            // OnlyCell(4, 1) gives cell 4 the weight 1 and the others 0, so the draw can only land
            // on 4. The other cells get type 1, and all nine carry the same coins and dollars.
            rows += (i > 0 ? "," : "") + std::string(R"({"weightGiftOpen":)") +
                    std::to_string(weight) + R"(,"weightGiftClose":)" + std::to_string(weight) +
                    R"(,"type":)" + std::to_string(i == cell ? type : 1) + R"(,"rewardCoin":)" +
                    std::to_string(coins) + R"(,"rewardPpk":)" + std::to_string(dollars) + "}";
        }
        BrixelTest::LoadRows(*ProjectApp::Data::MMSpinVOModel::Instance(), rows + "]");
    }
    static void Dispatch(uint32_t id, const QuorelCore::Payload& payload = {}) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    void Open() {
        Dispatch(ProjectApp::CtrlMsg::MM_EnterSpinGame);
        Run(0.5);
    }
    UI::MM504_spin::com_spin* Screen() const {
        ProjectApp::SpinUI* screen = ctrl->ui();
        return screen != nullptr && !screen->isClose && screen->ui != nullptr ? screen->ui->com_spin
                                                                              : nullptr;
    }
    // Also false when there is no screen, so a test that expects the button off should know that
    // the screen is open.
    bool ButtonOn() const { return ctrl->ui() != nullptr && ctrl->ui()->IsBtnSpinEnabled(); }
    // Only fires the click. The caller runs the game time for the turn and its reward.
    void Press() {
        ASSERT_NE(Screen(), nullptr);
        Screen()->btn_rotation->FireClick(false);
    }
    // Writes the two values as given, without checking that they agree or are in range, so a test
    // can also store bad ones such as 9 charges and -30 seconds.
    void SetCharges(int32_t charges, int64_t seconds) {
        prefs->Set(PreferencesField::spinHealf, charges);
        prefs->Set(PreferencesField::spinAllTime, seconds);
    }
    // Counts the charge marks that can be seen. Screen() must not be null here.
    int VisibleMarks() const {
        int visible = 0;
        Toolkit::List* list = Screen()->list_diamond;
        for (int k = 0; k < list->NumItems(); ++k) {
            // An item's number need not be its child's number, so it is converted before the child
            // is fetched.
            visible += list->GetChildAt(list->ItemIndexToChildIndex(k))->Visible() ? 1 : 0;
        }
        return visible;
    }

    ProjectApp::SpinUICtrl* ctrl = nullptr;
    ProjectApp::SpinModel* model = nullptr;
    std::vector<std::string> toasts;
};

}  // namespace SpinTests
