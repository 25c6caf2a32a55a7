/*
 * Checks the rules of the two chests one second at a time: when an opening comes back, what an
 * absence adds, what a new day resets and which values are refused. The free chest holds at most
 * one opening, the video chest at most M, and each has a clock of seconds that stops when the
 * chest is full. Most tests set counts and clocks first, then move time by calling the tick
 * directly or by sending an offline span, and read the stored values back. The last ones cover the
 * bound view, the rounding of cash and the fallback for bad table values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "ChestFixture.h"
#include "activities/binders/MM506_SpecialOffersPanel/btn_freeChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/btn_videoChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_specialChest.h"
#include "activities/offers/SpecialChestUI.h"
#include "activities/spin/SpinModel.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/TimerTask.h"
#include "toolkit/Image.h"
#include "toolkit/Package.h"
#include "toolkit/TextField.h"

namespace OffersTests {
namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;

class SpecialChestUICtrlTest : public ChestFixture {};

TEST_F(SpecialChestUICtrlTest, AnOpenedFreeChestIsReadyExactlyRfTicksLaterAndOnlyThenUploads) {
    // The video chest starts full, so its clock stands and every upload counted here belongs to
    // the free chest.
    SetChests(1, 0, M, 0);
    chest->OpenFreeChest();
    EXPECT_EQ(0, prefs->freeRewardCount());
    EXPECT_EQ(0, prefs->freeRefreshTime());
    const size_t afterOpening = Uploads();
    EXPECT_GE(afterOpening, 1u) << "the used chest is sent at once";

    // One second short of Rf, 599 ticks, nothing has come back and nothing more was uploaded. The
    // next tick brings the chest back, and the clock stays at 600. It returns to 0 at the next
    // opening.
    Ticks(Rf - 1);
    EXPECT_EQ(0, prefs->freeRewardCount());
    EXPECT_EQ(Rf - 1, prefs->freeRefreshTime());
    EXPECT_EQ(afterOpening, Uploads()) << "waiting seconds ride on the regular save";
    Ticks(1);
    EXPECT_EQ(1, prefs->freeRewardCount());
    EXPECT_EQ(Rf, prefs->freeRefreshTime());
    EXPECT_EQ(afterOpening + 1, Uploads()) << "the regained chest is sent at once";
    Ticks(5);
    EXPECT_EQ(Rf, prefs->freeRefreshTime()) << "a ready chest's clock stands";
}

TEST_F(SpecialChestUICtrlTest, TheVideoChestRegainsOneOpeningPerRvUpToM) {
    // The video clock is not set back when an opening is gained. It runs on from 3600 to 7200, and
    // each multiple of Rv adds one: 8, 9, then 10, where it stops.
    SetChests(1, 0, M - 2, 0);
    Ticks(Rv - 1);
    EXPECT_EQ(M - 2, prefs->videoRewardCount());
    Ticks(1);
    EXPECT_EQ(M - 1, prefs->videoRewardCount());
    Ticks(Rv);
    EXPECT_EQ(M, prefs->videoRewardCount());
    const int64_t held = prefs->videoRefreshTime();
    Ticks(10);
    EXPECT_EQ(held, prefs->videoRefreshTime()) << "a full chest's clock stands";
}

TEST_F(SpecialChestUICtrlTest, AnOpenChestWithNothingLeftToastsAndChangesNothing) {
    // Clocks of 42 and 7 are used because a wrong reset to 0 would go unseen if they had started
    // at 0.
    SetChests(0, 42, 0, 7);
    const size_t before = Uploads();
    chest->OpenFreeChest();
    chest->OpenVideoChest();
    EXPECT_EQ(0, prefs->freeRewardCount());
    EXPECT_EQ(42, prefs->freeRefreshTime());
    EXPECT_EQ(0, prefs->videoRewardCount());
    EXPECT_EQ(7, prefs->videoRefreshTime());
    EXPECT_EQ(before, Uploads());
    EXPECT_EQ((std::vector<std::string>{"The number is not enough!", "The number is not enough!"}),
              toasts);
}

TEST_F(SpecialChestUICtrlTest, OfflineCatchUpAddsWhatTheClockWouldHave) {
    struct Case {
        const char* name;
        int32_t free;
        int64_t freeTime;
        int32_t video;
        int64_t videoTime;
        int64_t away;
        int32_t freeAfter;
        int64_t freeTimeAfter;
        int32_t videoAfter;
        int64_t videoTimeAfter;
    };
    // The added openings are the multiples of Rv passed. From 100 an absence of 7200 ends at 7300
    // and passes 3600 and 7200, so 7 becomes 9; from 3500 another 200 ends at 3700 and adds one.
    // At the cap, 36005 seconds from 0 fill all 10 and the clock is cut to 36000. The free clock
    // is cut in the same way, so 1200 seconds away leave it at 600.
    for (const Case& c : {
             Case{"free chest back after 2 Rf", 0, 0, M, 0, 2 * Rf, 1, Rf, M, 0},
             Case{"free chest still waiting", 0, 100, M, 0, 200, 0, 300, M, 0},
             Case{"video chest passes two multiples", 1, 0, M - 3, 100, 2 * Rv, 1, 0, M - 1,
                  100 + 2 * Rv},
             Case{"video chest passes one multiple", 1, 0, M - 3, Rv - 100, 200, 1, 0, M - 2,
                  Rv + 100},
             Case{"video chest short of a multiple", 1, 0, M - 3, 100, 200, 1, 0, M - 3, 300},
             Case{"video chest reaches the cap", 1, 0, 0, 0, Rv * M + 5, 1, 0, M, Rv * M},
         }) {
        SetChests(c.free, c.freeTime, c.video, c.videoTime);
        Away(c.away);
        // The span is also stored in the spin model's static field, so one offline message serves
        // both features.
        EXPECT_EQ(c.away, ProjectApp::SpinModel::offlineTime) << c.name;
        EXPECT_EQ(c.freeAfter, prefs->freeRewardCount()) << c.name;
        EXPECT_EQ(c.freeTimeAfter, prefs->freeRefreshTime()) << c.name;
        EXPECT_EQ(c.videoAfter, prefs->videoRewardCount()) << c.name;
        EXPECT_EQ(c.videoTimeAfter, prefs->videoRefreshTime()) << c.name;
    }
}

TEST_F(SpecialChestUICtrlTest, AfterAnAbsenceTheNextOpeningComesAtTheNextMultipleOfRv) {
    SetChests(1, 0, M - 3, 100);
    Away(2 * Rv);
    ASSERT_EQ(M - 1, prefs->videoRewardCount());
    // The clock stands at 7300 after the absence. 3499 ticks bring it to 10799, and one more to
    // 10800, which is 3 Rv. An absence therefore must not restart the wait: counted from the
    // return, it would have taken a full 3600.
    Ticks(Rv - 101);
    EXPECT_EQ(M - 1, prefs->videoRewardCount());
    Ticks(1);
    EXPECT_EQ(M, prefs->videoRewardCount()) << "at 3 Rv";
}

TEST_F(SpecialChestUICtrlTest, ANegativeOrUnboxedAbsenceIsIgnored) {
    SetChests(0, 10, M - 1, 10);
    // A value that neither message carries, so any write to the field would show.
    ProjectApp::SpinModel::offlineTime = 77;
    Away(-30);
    // This payload holds a plain int, not the int64_t expected, so it is ignored although 30 would
    // be a fair span.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::OfflineTime_Inform,
                                                     QuorelCore::Payload(30));
    EXPECT_EQ(10, prefs->freeRefreshTime());
    EXPECT_EQ(10, prefs->videoRefreshTime());
    EXPECT_EQ(77, ProjectApp::SpinModel::offlineTime);
    EXPECT_TRUE(Log().Has("[SpecialChestUICtrl]Offline time without a non-negative span: ignored"));
}

TEST_F(SpecialChestUICtrlTest, TheNewDayFillsBothChestsWhateverTheirClocksHeld) {
    // Both clocks hold part of a wait. The new day has to set them to 0 as well as fill the
    // counts, so that the next wait after an opening starts from nothing.
    SetChests(0, 123, 2, 4567);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::ServerNewDays);
    EXPECT_EQ(1, prefs->freeRewardCount());
    EXPECT_EQ(0, prefs->freeRefreshTime());
    EXPECT_EQ(M, prefs->videoRewardCount());
    EXPECT_EQ(0, prefs->videoRefreshTime());
}

TEST_F(SpecialChestUICtrlTest, StoredValuesOutOfRangeAreClampedWithALogLine) {
    SetChests(3, -5, M + 5, -1);
    // The tick is what brings the stored values into range. Since both chests are full once they
    // are clamped, it adds no second, and the clocks read 0 rather than 1.
    Ticks(1);
    EXPECT_EQ(1, prefs->freeRewardCount());
    EXPECT_EQ(0, prefs->freeRefreshTime());
    EXPECT_EQ(M, prefs->videoRewardCount());
    EXPECT_EQ(0, prefs->videoRefreshTime());
    EXPECT_TRUE(
        Log().Has("[SpecialChestUICtrl]videoRewardCount 15 is outside [0, 10]; 10 is kept"));
}

TEST_F(SpecialChestUICtrlTest, GameStartRunsOneClockOfOneSecondTicks) {
    SetChests(0, 0, M, 0);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    const QuorelCore::TimerTaskPtr clock = chest->RefreshTask();
    ASSERT_NE(nullptr, clock);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    EXPECT_EQ(clock, chest->RefreshTask()) << "a second start adds no second clock";
    // Three and a half seconds give three ticks, with half a second to spare on either side. A
    // second clock would have counted 6.
    RunFor(3.5);
    EXPECT_EQ(3, prefs->freeRefreshTime());
}

TEST_F(SpecialChestUICtrlTest, TheBoundViewShowsCountsAndCountdownsAndIsDroppedOnUnbind) {
    // The package has to be added before a component can be made from it.
    Toolkit::Package::AddPackage("UI/MM506_SpecialOffersPanel");
    auto component = UI::MM506_SpecialOffersPanel::com_specialChest::CreateInstance();
    ASSERT_NE(nullptr, component);
    SetChests(0, 0, 0, 0);
    // The message hands over a bare pointer, and the component stays owned by this test, so it
    // must live until the view is unbound.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_SpecialChestUI_Bind,
                                                       QuorelCore::Payload(component.get()));
    ASSERT_NE(nullptr, chest->ui);
    auto* free = component->btn_freeChest;
    auto* video = component->btn_videoChest;
    EXPECT_FALSE(free->text_open->Visible());
    EXPECT_TRUE(free->text_free_time->Visible());
    EXPECT_EQ("00:10:00", free->text_free_time->Text()) << "Rf at first";
    EXPECT_TRUE(video->text_video_time->Visible());
    EXPECT_FALSE(video->adImg->Visible());
    EXPECT_EQ("01:00:00", video->text_video_time->Text());

    Ticks(1);
    EXPECT_EQ("00:09:59", free->text_free_time->Text());
    EXPECT_EQ("00:59:59", video->text_video_time->Text());
    // Together with the tick before, 3600 seconds have passed. The free chest has been ready since
    // second 600, and the video chest has just gained its first opening, which gives "1/10".
    Ticks(Rv - 1);
    EXPECT_TRUE(free->text_open->Visible());
    EXPECT_FALSE(free->text_free_time->Visible());
    EXPECT_TRUE(video->text_chestCount->Visible());
    EXPECT_TRUE(video->adImg->Visible());
    EXPECT_EQ("1/10", video->text_chestCount->Text());

    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_SpecialChestUI_UnBind);
    EXPECT_EQ(nullptr, chest->ui);
    // Another Rv adds a second opening to the stored count, but the text must stay at the old one
    // because the controller no longer holds the view.
    Ticks(Rv);
    EXPECT_EQ("1/10", video->text_chestCount->Text()) << "a dropped view is not redrawn";
}

TEST_F(SpecialChestUICtrlTest, ACashDrawRoundsToWholeCentsHalvesToEven) {
    struct Case {
        float hundredfold;
        float dollars;
    };
    // 344.5 and 345.5 can be held exactly in a float, so they are true halves: the first goes down
    // to the even 344, the second up to the even 346. 344.49 lies below the half, and 999.51
    // rounds up across the dollar to 1000 cents.
    for (const Case& c : {Case{344.5f, 3.44f}, Case{345.5f, 3.46f}, Case{344.49f, 3.44f},
                          Case{300.0f, 3.0f}, Case{999.51f, 10.0f}}) {
        EXPECT_FLOAT_EQ(c.dollars, ProjectApp::SpecialChestUICtrl::WholeCents(c.hundredfold))
            << c.hundredfold;
    }
}

TEST_F(SpecialChestUICtrlTest, BadTableConstantsFallBackToTheBuiltInOnes) {
    using Static = ProjectApp::Data::SpecialOfferBoxVOStatic;
    // The table is static and shared by all tests. It is put back right after ReadRules, before
    // the first check, and the controller's rules keep what was read.
    const auto saved = std::make_tuple(Static::FreeRewardRefreshTime, Static::FreeReward,
                                       Static::VideoCoinReward, Static::VideoRewardProbability);
    // One kind of bad value for each field: a wait of zero, a range whose ends are equal, a range
    // with a single number, and a chance above 1. Each is replaced on its own by its built-in
    // value.
    Static::FreeRewardRefreshTime = 0;
    Static::FreeReward = {500, 500};
    Static::VideoCoinReward = {3000};
    Static::VideoRewardProbability = 1.5f;
    chest->ReadRules();
    std::tie(Static::FreeRewardRefreshTime, Static::FreeReward, Static::VideoCoinReward,
             Static::VideoRewardProbability) = saved;
    const ProjectApp::SpecialChestRules& rules = chest->Rules();
    EXPECT_EQ(600, rules.freeRefreshTime);
    EXPECT_EQ(100, rules.freeRewardMin);
    EXPECT_EQ(500, rules.freeRewardMax);
    EXPECT_EQ(2000, rules.videoCoinMin);
    EXPECT_EQ(3000, rules.videoCoinMax);
    EXPECT_FLOAT_EQ(0.8f, rules.videoProbability);
    EXPECT_TRUE(
        Log().Has("[SpecialChestUICtrl]FreeReward is no range of coins; [100, 500) is used"));
}

}  // namespace
}  // namespace OffersTests
