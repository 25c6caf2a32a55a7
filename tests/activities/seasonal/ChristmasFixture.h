/*
 * Prepares the running game for tests of the seasonal event. SetUp replaces the channel with one
 * that records toasts beside the statistics, seeds the random generator, fetches the controller
 * with its model, and then runs the controller's new-day handler. Tests ask for the screen through
 * the UI dispatcher, look at it through Window, and answer a rewarded video by calling the channel
 * manager's callbacks themselves.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/seasonal/ChristmasActivityModel.h"
#include "activities/seasonal/ChristmasActivityUI.h"
#include "activities/seasonal/ChristmasActivityUICtrl.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/ChristmasSpinConstVOStatic.h"
#include "engine/app/Random.h"
#include "money/MoneyFixture.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "support/RecordingChannel.h"

namespace ChristmasTests {

// A bridge that also keeps the toasts it is asked to show.
class ToastChannel : public BrixelTest::RecordingChannel {
  public:
    // The toasts are kept by reference, so the caller's vector must outlive this channel.
    ToastChannel(std::vector<std::string>& sent, std::vector<std::string>& toasts)
        : RecordingChannel(sent), m_toasts(toasts) {}
    void toast(std::string_view s) override { m_toasts.push_back(std::string(s)); }

  private:
    std::vector<std::string>& m_toasts;
};

// The game past its login with the gift switch on and the seasonal event's lists made by a first
// server day; rewarded videos show and answer when a test says so.
class ChristmasFixture : public BrixelTest::MoneyFixture {
  protected:
    using Field = ProjectApp::PreferencesField;

    void SetUp() override {
        MoneyFixture::SetUp();
        QuorelCore::Channel::Init(std::make_shared<ToastChannel>(statistics, toasts));
        // The fixed seed comes before OnServerNewDays below, so that random draws made there
        // repeat from run to run.
        Engine::Random::InitState(11);
        ctrl = QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::ChristmasActivityUICtrl>(
            "ChristmasActivityUICtrl");
        // A failed ASSERT leaves SetUp here, before the null pointer is used.
        ASSERT_NE(ctrl, nullptr);
        model = ctrl->model;
        ASSERT_NE(model, nullptr);
        ctrl->OnServerNewDays();
    }

    void Open() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(
            ProjectApp::UICtrlMsg::ChristmasActivityUI_Open);
        Run(0.5);
    }
    // Null when the screen was not made, is not open or is closing, so a test needs to check only
    // one pointer.
    ProjectApp::ChristmasActivityUI* Window() const {
        ProjectApp::ChristmasActivityUI* ui = ctrl->ui();
        return ui != nullptr && ui->isOpen && !ui->isClose ? ui : nullptr;
    }
    static void EarnVideo() { ProjectApp::ChannelMgr::Instance()->OnVideoAdRewarded({}); }
    static void CloseVideoEarly() { ProjectApp::ChannelMgr::Instance()->OnVideoAdClosed({}); }

    std::vector<std::string> toasts;
    ProjectApp::ChristmasActivityUICtrl* ctrl = nullptr;
    ProjectApp::ChristmasActivityModel* model = nullptr;
};

}  // namespace ChristmasTests
