/*
 * Checks what the server's new-day message does to the day's advert counts and the active-day
 * counters. The constructor fills the preferences with non-zero values, and each test dispatches
 * the message and reads them back.
 */
#include "money/cash/GpCardCtrl.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/EngineSingletonFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

class GpCardCtrlTest : public BrixelTest::EngineSingletonFixture {
  protected:
    GpCardCtrlTest() {
        // Fresh preferences go in before Init, so the controller starts on them and not on those
        // of an earlier test.
        PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        ctrl.Init();
        PreferencesMgr& prefs = *PreferencesMgr::Instance();
        prefs.Set(PreferencesField::maxCountInterstitial, 7);
        prefs.Set(PreferencesField::activeDayCount, 12);
        prefs.Set(PreferencesField::isCurDayAdd, true);
        prefs.Set(PreferencesField::activeDay, 3);
        prefs.Set(PreferencesField::activeCoinDay, 4);
    }
    // Runs before the base destructor, so the controller is disposed while the fixture's
    // singletons still stand.
    ~GpCardCtrlTest() override { ctrl.Dispose(); }

    static void NewServerDay() {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::ServerNewDays);
    }

    ProjectApp::GpCardCtrl ctrl;
};

TEST_F(GpCardCtrlTest, TheServersNewDayClearsTheAdvertCountsOfTheDay) {
    NewServerDay();
    const PreferencesMgr& prefs = *PreferencesMgr::Instance();
    EXPECT_EQ(0, prefs.maxCountInterstitial());
    EXPECT_EQ(0, prefs.activeDayCount());
    EXPECT_FALSE(prefs.isCurDayAdd());
    // The new day alone leaves the active-day totals at 3 and 4; only the day's own values are
    // cleared.
    EXPECT_EQ(3, prefs.activeDay());
    EXPECT_EQ(4, prefs.activeCoinDay());
}

TEST_F(GpCardCtrlTest, WithNoVideosNeededTheNewDayIsActiveAtOnce) {
    // With a target of zero the cleared count already meets it, so the day is added during the
    // dispatch: 3 becomes 4, 4 becomes 5 and the flag is set again.
    ProjectApp::Data::AppCommonVOStatic::ActiveCount = 0;
    NewServerDay();
    const PreferencesMgr& prefs = *PreferencesMgr::Instance();
    EXPECT_TRUE(prefs.isCurDayAdd());
    EXPECT_EQ(4, prefs.activeDay());
    EXPECT_EQ(5, prefs.activeCoinDay());
    EXPECT_EQ(0, prefs.activeDayCount());
}

}  // namespace
