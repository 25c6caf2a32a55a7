/*
 * Places the three cash buttons on the money canvas and drives them by messages, presses and
 * simulated time. The entry and board buttons follow the gift switch and lead to the card list,
 * and the board button also follows the balance. The bubble runs a cycle of waiting, fading in,
 * counting down and fading out, which a paid "mainProp" reward starts over. Cash rows and the
 * player's info are set before a button is placed wherever its start depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/CanvasGroup.h"
#include "canvas/Graphic.h"
#include "canvas/Slider.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/money/MMGpCard1VOModel.h"
#include "data/tables/money/MMGpCard2VOModel.h"
#include "engine/storage/Resources.h"
#include "money/model/MMCtrl.h"
#include "money/model/MmGlobalCtrl.h"
#include "money/pages/GamePpCardButton.h"
#include "money/pages/MainPpPropButton.h"
#include "money/pages/MainPpRedeemEntryButton.h"
#include "money/pages/PpCardPagesFixture.h"

namespace {

using Mm::Scripts::Game::GamePpCardButton;
using Mm::Scripts::UI::GamePlay::Main::MainPpPropButton;
using Mm::Scripts::UI::GamePlay::Main::MainPpRedeemEntryButton;
using ProjectApp::UICtrlMsg;

class PpCardButtonsTest : public BrixelTest::PpCardPagesFixture {
  protected:
    // The cash-reward rows with the given chance of offering cash.
    static void OfferCash(int probability) {
        // The same single row goes into both reward tables, so the chance holds whichever of them
        // is consulted: 100 offers cash, 0 does not.
        const std::string rows = R"([{"id":1,"level":10,"rewardRange":[0.1,0.5],"rewardAverage":0.2,
                      "probability":)" +
                                 std::to_string(probability) + R"(,"externalRate":0}])";
        BrixelTest::LoadRows(*ProjectApp::Data::MMGpCard1VOModel::Instance(), rows);
        BrixelTest::LoadRows(*ProjectApp::Data::MMGpCard2VOModel::Instance(), rows);
    }
    // A button from its template, on the money canvas, past its first frame.
    template <class T>
    T* Place(std::string_view name) {
        // No frame is run here, so a test can still set fields such as proRefreshTime before its
        // own RunFrames lets the button start.
        Engine::SceneObject* object =
            Engine::Resources::Instantiate("Prefab/PpCard/" + std::string(name), Root());
        EXPECT_NE(object, nullptr);
        T* button = object->GetComponent<T>();
        EXPECT_NE(button, nullptr);
        return button;
    }
    static void Switch(bool on) { Dispatch(UICtrlMsg::UpdateUI_GiftSwitch, on); }
};

TEST_F(PpCardButtonsTest, TheEntryButtonShowsOnlyWhileTheGiftSwitchIsOn) {
    auto* entry = Place<MainPpRedeemEntryButton>("MainPpRedeemEntryButton");
    RunFrames(1);
    Engine::SceneObject* object = entry->GetSceneObject();
    EXPECT_TRUE(object->ActiveSelf());
    Switch(false);
    EXPECT_FALSE(object->ActiveSelf());
    Switch(true);
    EXPECT_TRUE(object->ActiveSelf());
    // Anything but a boxed flag counts as off.
    Dispatch(UICtrlMsg::UpdateUI_GiftSwitch);
    EXPECT_FALSE(object->ActiveSelf());

    // With the switch off in the player's info, it starts hidden.
    info->basic().gifts_switch = false;
    // A second button is needed because the starting state is under test: the first has already
    // started with the switch on.
    auto* hidden = Place<MainPpRedeemEntryButton>("MainPpRedeemEntryButton");
    RunFrames(1);
    EXPECT_FALSE(hidden->GetSceneObject()->ActiveSelf());
    // Gone, it hears nothing.
    Engine::Object::Destroy(hidden->GetSceneObject());
    RunFrames(1);
    // The destroyed button must have dropped its listener by now; a message still reaching it
    // would touch a dead object.
    Switch(true);
}

TEST_F(PpCardButtonsTest, TheEntryButtonLeadsToTheCardListFromAHundredDollars) {
    auto* entry = Place<MainPpRedeemEntryButton>("MainPpRedeemEntryButton");
    RunFrames(1);
    SetBalance(100.0f);
    // The path "." stands for the object itself, as the button component sits on the template's
    // root.
    Press(entry->GetSceneObject(), ".");
    RunFrames(1);
    EXPECT_NE(Page("PpCardRedeemPrefab"), nullptr);
    ProjectApp::MmUIToolCtrl::Instance()->OnCloseAllMmPage({});
    RunFrames(1);
    // Placed anew, so the second press does not depend on whether the first button outlived the
    // closing of the pages.
    entry = Place<MainPpRedeemEntryButton>("MainPpRedeemEntryButton");
    RunFrames(1);
    SetBalance(99.99f);
    Log().Clear();
    Press(entry->GetSceneObject(), ".");
    RunFrames(1);
    EXPECT_EQ(Page("PpCardRedeemPrefab"), nullptr);
}

TEST_F(PpCardButtonsTest, TheBoardButtonShowsTheBalanceInRupiahAndFollowsIt) {
    SetBalance(2.5f);
    auto* button = Place<GamePpCardButton>("GamePpCardButton");
    const std::string shown = button->text.Get()->text;
    // The expected text comes from the game's own conversion, so the next line rules out the case
    // where both sides merely show zero.
    EXPECT_EQ(shown, "Rp" + ProjectApp::MMCtrl::GetString(2.5));
    EXPECT_NE(shown, "Rp0");
    SetBalance(120.0f);
    Dispatch(UICtrlMsg::UpdateUI_GiftCardUpdateCredit, 120.0f);
    EXPECT_EQ(button->text.Get()->text, "Rp" + ProjectApp::MMCtrl::GetString(120.0));
    Switch(false);
    EXPECT_FALSE(button->GetSceneObject()->ActiveSelf());
    Switch(true);
    EXPECT_TRUE(button->GetSceneObject()->ActiveSelf());
    // This setter writes the number as given, without conversion: 1.5 reads Rp1.5.
    button->setPpcardValues(1.5f);
    EXPECT_EQ(button->text.Get()->text, "Rp1.5");
    Press(button->GetSceneObject(), ".");
    RunFrames(1);
    EXPECT_NE(Page("PpCardRedeemPrefab"), nullptr);
}

// Refresh 5 s, life 30 s: a tick every 0.3 s.
TEST_F(PpCardButtonsTest, TheBubbleComesBackCountsItsLifeDownAndGoesAgain) {
    OfferCash(100);
    auto* bubble = Place<MainPpPropButton>("MainPpPropButton");
    // Set before the first frame, which starts the wait that uses it.
    bubble->proRefreshTime = 5;
    RunFrames(1);
    Engine::SceneObject* object = bubble->GetSceneObject();
    auto* group = object->GetComponent<Canvas::CanvasGroup>();
    Canvas::Slider* slider = bubble->slider.Get();
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(bubble->isInit);
    EXPECT_TRUE(bubble->IsWaiting());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);

    // Just past the 5 s wait the bubble is active but still fading in, and the countdown has to
    // hold back until the fade is done.
    RunFor(5.05);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_FALSE(bubble->IsCounting());
    RunFor(1.5);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(bubble->IsCounting());
    EXPECT_FLOAT_EQ(slider->Value(), 100.0f);
    RunFor(0.15);  // read between ticks
    EXPECT_FLOAT_EQ(slider->Value(), 100.0f);
    // One tick of 0.3 s takes one point off, from 100 to 99; the 2.7 s that follow are nine more
    // ticks, down to 90.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(slider->Value(), 99.0f);
    RunFor(2.7);
    EXPECT_FLOAT_EQ(slider->Value(), 90.0f);
    // The countdown ends after its 100 ticks (frames make each tick a little late).
    double counted = 3.15;
    // The count starts at 3.15 because 0.15, 0.3 and 2.7 s have run since the full bar was read.
    // The limit of 40 ends the loop should the countdown never finish.
    while (bubble->IsCounting() && counted < 40) {
        RunFor(0.05);
        counted += 0.05;
    }
    EXPECT_NEAR(counted, 30.0, 1.0);
    // Tick 99 leaves 1 on the bar. Tick 100 would set 0, which SetProgress ignores, so 1 stays.
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);  // the last tick shows nothing
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(bubble->IsWaiting());
    // The countdown is over but the object stays active while it fades out. Once that is done it
    // hides, and the next wait is already running.
    RunFor(0.85);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(bubble->IsWaiting());
    RunFor(5.1);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(PpCardButtonsTest, APaidMainPropRewardStartsTheBubbleOverAndTheSwitchHidesIt) {
    OfferCash(100);
    auto* bubble = Place<MainPpPropButton>("MainPpPropButton");
    bubble->proRefreshTime = 1;
    RunFrames(1);
    // Covers the 1 s wait and the fade-in, so the countdown has begun; the 0.9 s after it are
    // worth about three ticks.
    RunFor(2.6);
    ASSERT_TRUE(bubble->IsCounting());
    RunFor(0.9);
    Canvas::Slider* slider = bubble->slider.Get();
    EXPECT_LT(slider->Value(), 100.0f);
    // Another placement's reward changes nothing.
    Dispatch(UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource, std::string("gameProp"));
    EXPECT_TRUE(bubble->IsCounting());
    // The matching source cuts the countdown short: the bubble hides at once, the bar returns to
    // 100 and a new wait begins.
    Dispatch(UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource, std::string("mainProp"));
    EXPECT_FALSE(bubble->IsCounting());
    EXPECT_TRUE(bubble->IsWaiting());
    EXPECT_FALSE(bubble->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(slider->Value(), 100.0f);
    // Switched off, it hides; its timers go on.
    RunFor(1.1);
    ASSERT_TRUE(bubble->GetSceneObject()->ActiveSelf());
    Switch(false);
    EXPECT_FALSE(bubble->GetSceneObject()->ActiveSelf());
    // Switched off during its fade-in, the bubble still reaches the countdown while hidden, so its
    // timing cannot rest on the object being active.
    RunFor(1.6);
    EXPECT_TRUE(bubble->IsCounting());
    // Progress outside (0, 100] is ignored.
    bubble->SetProgress(0);
    bubble->SetProgress(101);
    EXPECT_NE(slider->Value(), 0.0f);
    EXPECT_NE(slider->Value(), 101.0f);
}

TEST_F(PpCardButtonsTest, WithoutCashToOfferTheBubbleNeverStarts) {
    OfferCash(0);
    auto* bubble = Place<MainPpPropButton>("MainPpPropButton");
    RunFrames(1);
    EXPECT_FALSE(bubble->isInit);
    EXPECT_FALSE(bubble->IsWaiting());
    // Neither the switch nor a paid reward may start a bubble that found no cash to offer at its
    // start.
    Switch(true);
    EXPECT_FALSE(bubble->IsWaiting());
    Dispatch(UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource, std::string("mainProp"));
    EXPECT_FALSE(bubble->IsWaiting());
    EXPECT_FALSE(bubble->GetSceneObject()->ActiveSelf());
}

}  // namespace
