/*
 * Flies reward icons across the screen on a stepped clock and checks where they start and land,
 * which counter is lifted above the overlay, what sounds and pulses, and when the overlay closes
 * and calls back. A test fills a RewardTrasitionInfo, passes it to Fly, fetches the overlay with
 * Overlay() and then advances time. The overlay goes away at the end of its flight, so its icons
 * are read while the flight still runs. The mask settings are statics and must be set before Fly.
 */
#include "activities/flight/RewardTrasitionUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardFlightFixture.h"
#include "activities/binders/MM202_rewardAni/com_rewardAni.h"
#include "toolkit/Graph.h"
#include "toolkit/Loader.h"
#include "toolkit/Transition.h"

namespace {

using ProjectApp::RewardConst;
using ProjectApp::RewardTrasitionInfo;
using ProjectApp::RewardTrasitionMask;
using ProjectApp::RewardTrasitionUI;
using ProjectApp::RewardType;

class RewardTrasitionUITest : public BrixelTest::RewardFlightFixture {
  protected:
    // The root position of a loader's middle, where its icon is drawn.
    static Engine::Vector2 IconAt(const Toolkit::Loader& icon) {
        // Half the size in the icon's own coordinates, mapped to the root: an icon of 80 by 60 is
        // measured at its local point (40, 30).
        return icon.LocalToRoot({icon.Width() / 2, icon.Height() / 2});
    }
};

// Follows one flight through its three stages: just started, landed but still open, and closed.
TEST_F(RewardTrasitionUITest, ACoinFlightFliesSevenCoinsToTheLiftedCounterAndCompletesAfterIt) {
    // The parent and index are noted before Fly, because the flight moves the counter to another
    // layer.
    Toolkit::Object* oldParent = coins->Parent();
    const int oldIndex = bar->GetChildIndex(coins);
    const Engine::Vector2 counterOnScreen = coins->LocalToRoot({0, 0});
    int completions = 0;
    // Set only inside the callback, so it ends up true only if the counter was already back in its
    // old slot when the callback ran.
    bool backInPlaceFirst = false;
    RewardTrasitionInfo info;
    info.RewardType = RewardType::Credits;
    info.setStart = true;
    info.start = {360, 900, 0};
    info.callback = [&] {
        ++completions;
        backInPlaceFirst = coins->Parent() == oldParent && bar->GetChildIndex(coins) == oldIndex;
    };
    Fly(info);

    RewardTrasitionUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isOpen);
    EXPECT_EQ(overlay->baseGObj->Parent(), mgr->GetLayerWindow(7));
    // Fatal on a mismatch, since an empty list would let the loops over the icons pass without
    // checking anything.
    ASSERT_EQ(overlay->gld_reward.size(), 7u);
    for (Toolkit::Loader* icon : overlay->gld_reward) {
        EXPECT_EQ(icon->Url(), "ui://A001_commonModule/img_coin");
        EXPECT_NEAR(IconAt(*icon).x, 360, 1.0f);
        EXPECT_NEAR(IconAt(*icon).y, 900, 1.0f);
    }
    // Lifted above the overlay and its mask without moving on screen.
    EXPECT_EQ(coins->Parent(), mgr->GetLayerWindow(10));
    // The counter has a new parent here, so equal root positions show that its local position was
    // converted for that parent.
    EXPECT_NEAR(coins->LocalToRoot({0, 0}).x, counterOnScreen.x, 0.01f);
    EXPECT_NEAR(coins->LocalToRoot({0, 0}).y, counterOnScreen.y, 0.01f);

    // Just before the close: every icon has landed on the counter and sounded.
    Runtime().RunFor(0.95);
    // The overlay pointer still holds at 0.95 s; after the next RunFor, which passes the close, it
    // must not be used.
    for (Toolkit::Loader* icon : overlay->gld_reward) {
        EXPECT_NEAR(IconAt(*icon).x, RewardConst::CreditsPos.x, 1.0f);
        EXPECT_NEAR(IconAt(*icon).y, RewardConst::CreditsPos.y, 1.0f);
    }
    EXPECT_EQ(SoundsOf("add_coin"), 7);
    EXPECT_EQ(completions, 0);

    Runtime().RunFor(0.3);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(mgr->IsExistUI("RewardTrasitionUI"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(backInPlaceFirst);
    // Zero means that no lifted object is still waiting to be put back.
    EXPECT_EQ(mgr->TempGObjectParentCount(), 0);
    // Runs on after the close to show that the callback does not come a second time.
    PastFlight();
    EXPECT_EQ(completions, 1);
}

// Gives an end point but no start, and a cash type, so the cash counter is the one lifted and
// pulsed.
TEST_F(RewardTrasitionUITest, AFlightWithAnEndLandsThereWithTheIconSoundAndPulseOfItsType) {
    RewardTrasitionInfo info;
    info.RewardType = RewardType::GpCard;
    info.target = {100, 700, 0};
    Fly(info);
    RewardTrasitionUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(cash->Parent(), mgr->GetLayerWindow(10));
    float highest = 1;
    // The pulse is brief, so the scale is sampled after each single frame and the peak kept. The
    // 58 frames end before the close, because the icons are read right after the loop.
    for (int frame = 0; frame < 58; ++frame) {
        RunFrames(1);
        highest = std::max(highest, cash->ScaleX());
    }
    for (Toolkit::Loader* icon : overlay->gld_reward) {
        EXPECT_EQ(icon->Url(), "ui://A000_common/card_GooglePlay");
        EXPECT_NEAR(IconAt(*icon).x, 100, 1.0f);
        EXPECT_NEAR(IconAt(*icon).y, 700, 1.0f);
    }
    EXPECT_EQ(SoundsOf("ppk_click"), 7);
    EXPECT_GT(highest, 1.05f);
    // The coin counter keeps its scale: only the counter belonging to the reward's type pulses.
    EXPECT_FLOAT_EQ(coins->ScaleX(), 1);
}

TEST_F(RewardTrasitionUITest, SevenArrivalsCloseTogetherGiveOnePulseAndSevenSounds) {
    // A resting scale of 2 tells a pulse relative to the counter's own scale from one that sets a
    // fixed scale near 1, which could not reach the 2.1 asked for below.
    coins->SetScale(2, 2);
    RewardTrasitionInfo info;
    Fly(info);
    int pulses = 0;
    bool up = false;
    float highest = 0;
    for (int frame = 0; frame < 80; ++frame) {
        RunFrames(1);
        // Counts rising edges, with a small margin over the resting 2. Scales of 2, 2.1, 2.2, 2
        // give down, up, up, down and so one pulse; a second rise after a return to 2 would make
        // it two.
        const bool nowUp = coins->ScaleX() > 2.001f;
        pulses += nowUp && !up ? 1 : 0;
        up = nowUp;
        highest = std::max(highest, coins->ScaleX());
    }
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(SoundsOf("add_coin"), 7);
    // Around the counter's own scale, and back to it.
    EXPECT_GT(highest, 2.1f);
    // The bounds are 1.05 and 1.3 times the resting scale. The upper one fails if the seven
    // arrivals add their growth on top of each other.
    EXPECT_LT(highest, 2.6f);
    EXPECT_FLOAT_EQ(coins->ScaleX(), 2);
}

TEST_F(RewardTrasitionUITest, AnUnknownTypeFliesCoinsToTheOriginWithTheCashSoundAndLiftsNothing) {
    RewardTrasitionInfo info;
    // The cast makes a value that the flight has no own icon, counter or end point for, which
    // exercises its fallbacks.
    info.RewardType = static_cast<RewardType>(9);
    int completions = 0;
    info.callback = [&completions] { ++completions; };
    Fly(info);
    RewardTrasitionUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->highestGObject.empty());
    EXPECT_EQ(mgr->TempGObjectParentCount(), 0);
    Runtime().RunFor(0.95);
    for (Toolkit::Loader* icon : overlay->gld_reward) {
        EXPECT_EQ(icon->Url(), "ui://A001_commonModule/img_coin");
        EXPECT_NEAR(IconAt(*icon).x, 0, 1.0f);
        EXPECT_NEAR(IconAt(*icon).y, 0, 1.0f);
    }
    // The fallbacks are mixed: the icon is the coin's, but the sound is the one the cash types
    // use.
    EXPECT_EQ(SoundsOf("ppk_click"), 7);
    EXPECT_EQ(SoundsOf("add_coin"), 0);
    EXPECT_FLOAT_EQ(coins->ScaleX(), 1);
    EXPECT_FLOAT_EQ(cash->ScaleX(), 1);
    PastFlight();
    EXPECT_EQ(completions, 1);
}

// The mask settings are read when a flight's overlay is made.
struct MaskCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    bool needMask;
    bool colourGiven;
};

class RewardTrasitionMaskTest : public BrixelTest::RewardFlightFixture,
                                public ::testing::WithParamInterface<MaskCase> {};

// A mask and world taps exclude each other while the flight runs. A transparent mask still exists
// and still blocks the taps, and the taps are back after the flight in all three cases.
TEST_P(RewardTrasitionMaskTest, TheStaticSettingsChooseMaskColourAndWorldTaps) {
    const MaskCase& c = GetParam();
    RewardTrasitionUI::needMask = c.needMask;
    // Without a given colour the static is left alone and the default is expected. NoMask is
    // listed after TransparentMask, so in a shared process the colour must have returned to unset
    // between them.
    if (c.colourGiven) {
        RewardTrasitionUI::maskColor = Engine::Color{1, 1, 1, 0};
    }
    // The same setting is readable through both classes and must agree.
    EXPECT_EQ(RewardTrasitionMask::needMask, c.needMask);
    Fly(RewardTrasitionInfo{});
    RewardTrasitionUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->uiInfo.isNeedUIMask, c.needMask);
    EXPECT_EQ(overlay->uiMask != nullptr, c.needMask);
    EXPECT_EQ(WorldTapsOn(), !c.needMask);
    const Engine::Color expected =
        c.colourGiven ? Engine::Color{1, 1, 1, 0} : QuorelCore::UIInfoConst::DefaultUIMaskColor;
    EXPECT_EQ(overlay->uiInfo.uiMaskCustomColor, expected);
    PastFlight();
    EXPECT_TRUE(WorldTapsOn());
}

INSTANTIATE_TEST_SUITE_P(Settings, RewardTrasitionMaskTest,
                         ::testing::Values(MaskCase{"DefaultMask", true, false},
                                           MaskCase{"TransparentMask", true, true},
                                           MaskCase{"NoMask", false, false}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) {
                             return info.param.name;
                         });

TEST_F(RewardTrasitionUITest, TheCountUpShowsTheOldValueAndReachesTheNewOneAfterTheFlight) {
    auto* text = dynamic_cast<Toolkit::TextField*>(RewardConst::CreditsText.Get());
    ASSERT_NE(text, nullptr);
    // A marker text, so that reading "100" afterwards proves SetTextAni itself wrote the old
    // value.
    text->SetText("untouched");
    RewardTrasitionInfo info;
    info.lastValue = 100;
    info.newValue = 250;
    Fly(info);
    ASSERT_NE(Overlay(), nullptr);
    Overlay()->SetTextAni();
    EXPECT_EQ(text->Text(), "100");
    // The text holds at 100 through 0.9 s, is between the two values at 1.2 s and has arrived at
    // 250 by 1.8 s, so counting waits for the icons to land.
    Runtime().RunFor(0.9);
    EXPECT_EQ(text->Text(), "100");
    Runtime().RunFor(0.3);
    const double shown = std::stod(text->Text());
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 250);
    Runtime().RunFor(0.6);
    EXPECT_EQ(text->Text(), "250");
}

TEST_F(RewardTrasitionUITest, TheCountUpShowsTwoDecimalsAndSkipsEqualValues) {
    auto* text = dynamic_cast<Toolkit::TextField*>(RewardConst::PhoneText.Get());
    ASSERT_NE(text, nullptr);
    RewardTrasitionInfo info;
    info.RewardType = RewardType::Phone;
    // With isToInt off the text carries two decimals, so 1.5 is shown as "1.50".
    info.isToInt = false;
    info.lastValue = 1.5;
    info.newValue = 2.25;
    Fly(info);
    ASSERT_NE(Overlay(), nullptr);
    Overlay()->SetTextAni();
    EXPECT_EQ(text->Text(), "1.50");
    Runtime().RunFor(1.8);
    EXPECT_EQ(text->Text(), "2.25");

    text->SetText("untouched");
    // Equal old and new values leave nothing to count, so SetTextAni must not write even the
    // starting value. The 1.8 s above have outlasted the first flight, so Overlay() now gives the
    // second one.
    info.lastValue = info.newValue;
    Fly(info);
    ASSERT_NE(Overlay(), nullptr);
    Overlay()->SetTextAni();
    Runtime().RunFor(1.8);
    EXPECT_EQ(text->Text(), "untouched");
}

}  // namespace
