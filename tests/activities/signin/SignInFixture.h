#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/binders/MM302_dailySignIn/btn_doubleCoins.h"
#include "activities/binders/MM302_dailySignIn/com_box.h"
#include "activities/binders/MM302_dailySignIn/com_checkIn.h"
#include "activities/binders/MM302_dailySignIn/com_map.h"
#include "activities/signin/SignInModel.h"
#include "activities/signin/SignInUI.h"
#include "activities/signin/SignInUICtrl.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PreferencesField.h"
#include "money/MoneyFixture.h"
#include "money/model/MMGlobal.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"

namespace SignInTests {

using ProjectApp::PreferencesField;

// The game past its login and game start with the gift switch on, the sign-in's controller and
// model as the registration table made them, and every request recorded.
class SignInFixture : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        MoneyFixture::SetUp();
        ctrl =
            QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::SignInUICtrl>("SignInUICtrl");
        ASSERT_NE(ctrl, nullptr);
        model = ctrl->model;
        ASSERT_NE(model, nullptr);
        // The lobby's first sign-in check of the run, now that the gift switch is on.
        ProjectApp::MMGlobal::Instance()->IsFirstEnterGame = true;
        ProjectApp::MMGlobal::SignCheck();
        Run(1.0);
    }

    static void NewDay() {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::ServerNewDays);
    }
    static void AskToOpen() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(ProjectApp::UICtrlMsg::SignChangeState);
    }
    UI::MM302_dailySignIn::com_checkIn* Window() const {
        ProjectApp::SignInUI* screen = ctrl->ui();
        return screen != nullptr && !screen->isClose ? screen->ui : nullptr;
    }
    // Presses the claim button and lets any advert and the flight run their course.
    void Claim() {
        ASSERT_NE(Window(), nullptr);
        Window()->btn_doubleCoins->FireClick(false);
        Run(8.0);
    }
    int Status(int cell) const {
        UI::MM302_dailySignIn::com_map* map = Window()->com_map;
        UI::MM302_dailySignIn::com_box* cells[] = {map->com_box0, map->com_box1, map->com_box2,
                                                   map->com_box3, map->com_box4, map->com_box5};
        return cells[cell]->cont_showStatus->SelectedIndex();
    }
    std::vector<bool> Finished() {
        std::vector<bool> days;
        for (const auto& sign : *prefs->Get(PreferencesField::finishSignsList)) {
            days.push_back(sign.isFinish);
        }
        return days;
    }

    ProjectApp::SignInUICtrl* ctrl = nullptr;
    ProjectApp::SignInModel* model = nullptr;
};

}  // namespace SignInTests
