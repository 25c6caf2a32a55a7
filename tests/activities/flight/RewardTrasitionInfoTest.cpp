#include "money/flight/RewardTrasitionInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RewardFlightFixture.h"
#include "money/flight/RewardConst.h"

namespace {

using ProjectApp::RewardConst;
using ProjectApp::RewardTrasitionInfo;
using ProjectApp::RewardType;

// What a record of one type falls back to when the requester gives nothing but the type.
struct DefaultsCase {
    const char* name;
    // An int and not the enum, so that the table can also hold numbers that name no known type,
    // such as 7 and 0.
    int type;
    // 0 none, 1 cash, 2 coins, 3 phone: which counter the record falls back to.
    int counter;
    const char* url;
    const char* audio;
};

class RewardTrasitionDefaultsTest : public BrixelTest::RewardFlightFixture,
                                    public ::testing::WithParamInterface<DefaultsCase> {
  protected:
    // Turns the table's counter number into the fixture's component; 0 gives null, which is what
    // the record's getters must return for an unknown type.
    Toolkit::Component* CounterOf(int counter) const {
        switch (counter) {
            case 1:
                return cash;
            case 2:
                return coins;
            case 3:
                return phone;
            default:
                return nullptr;
        }
    }
    // The matching position from RewardConst; without a counter it is the zero vector.
    static Engine::Vector2 PosOf(int counter) {
        switch (counter) {
            case 1:
                return RewardConst::GpCardPos;
            case 2:
                return RewardConst::CreditsPos;
            case 3:
                return RewardConst::PhonePos;
            default:
                return {};
        }
    }
};

TEST_P(RewardTrasitionDefaultsTest, TheTypeChoosesCounterIconAndSound) {
    const DefaultsCase& c = GetParam();
    RewardTrasitionInfo info;
    info.RewardType = static_cast<RewardType>(c.type);
    Toolkit::Component* counter = CounterOf(c.counter);
    EXPECT_EQ(info.GetUIPos(), PosOf(c.counter));
    EXPECT_EQ(info.GetHighestObj(), counter);
    EXPECT_EQ(info.GetScaleObj(), counter);
    // The fixture gives each counter a single child, its text field, so child 0 is the expected
    // text.
    EXPECT_EQ(info.GetGTextField(), counter != nullptr ? counter->GetChildAt(0) : nullptr);
    EXPECT_EQ(info.GetRewardURL(), c.url);
    EXPECT_EQ(info.GetAudio(), c.audio);
}

// An unknown type borrows the coin icon but not the coin sound: it expects "ppk_click" where
// Credits expects "add_coin". The last argument names each case after its name field, which
// GoogleTest requires to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ByType, RewardTrasitionDefaultsTest,
    ::testing::Values(DefaultsCase{"GpCard", 1, 1, "ui://A000_common/card_GooglePlay", "ppk_click"},
                      DefaultsCase{"Credits", 2, 2, "ui://A001_commonModule/img_coin", "add_coin"},
                      DefaultsCase{"Phone", 3, 3, "ui://A000_common/icon_phone", "ppk_click"},
                      DefaultsCase{"Unknown", 7, 0, "ui://A001_commonModule/img_coin", "ppk_click"},
                      DefaultsCase{"Zero", 0, 0, "ui://A001_commonModule/img_coin", "ppk_click"}),
    [](const ::testing::TestParamInfo<DefaultsCase>& info) { return info.param.name; });

class RewardTrasitionInfoTest : public BrixelTest::RewardFlightFixture {};

TEST_F(RewardTrasitionInfoTest, ANewRecordIsACoinFlightToTheCoinCounterInWholeNumbers) {
    const RewardTrasitionInfo info;
    EXPECT_EQ(info.RewardType, RewardType::Credits);
    EXPECT_TRUE(info.isToInt);
    EXPECT_FALSE(info.setStart);
    EXPECT_EQ(info.GetUIPos(), RewardConst::CreditsPos);
    int runs = 0;
    // The first number becomes lastValue and the second newValue. Building the record does not run
    // the callback: the count is 1 only after the explicit call below.
    const RewardTrasitionInfo second(5, 9, [&runs] { ++runs; });
    EXPECT_EQ(second.lastValue, 5);
    EXPECT_EQ(second.newValue, 9);
    EXPECT_EQ(second.RewardType, RewardType::Credits);
    ASSERT_TRUE(second.callback);
    second.callback();
    EXPECT_EQ(runs, 1);
}

TEST_F(RewardTrasitionInfoTest, GivenFieldsWinOverTheTypeAndAnEmptyUrlFallsBack) {
    RewardTrasitionInfo info;
    info.RewardType = RewardType::GpCard;
    info.target = {10, 20, 0};
    // Each object differs from the cash counter that GpCard would give, so a getter that ignored
    // the field would fail.
    info.highestObject = phone;
    info.scaleObject = coins;
    info.gText = bar;
    info.audio = "chest_open";
    info.rewardUrl = "ui://A000_common/icon_box_o";
    EXPECT_EQ(info.GetUIPos(), (Engine::Vector2{10, 20}));
    EXPECT_EQ(info.GetHighestObj(), phone);
    EXPECT_EQ(info.GetScaleObj(), coins);
    EXPECT_EQ(info.GetGTextField(), bar);
    EXPECT_EQ(info.GetAudio(), "chest_open");
    EXPECT_EQ(info.GetRewardURL(), "ui://A000_common/icon_box_o");
    // An empty address counts as not given, so the type's icon comes back.
    info.rewardUrl = "";
    EXPECT_EQ(info.GetRewardURL(), "ui://A000_common/card_GooglePlay");
    // A target on one axis only is still a target.
    info.target = {0, 15, 0};
    // With x at 0, a check of that axis alone would take the target for unset and return the cash
    // counter's position.
    EXPECT_EQ(info.GetUIPos(), (Engine::Vector2{0, 15}));
}

TEST_F(RewardTrasitionInfoTest, AGoneCounterReadsAsNone) {
    RewardTrasitionInfo info;
    info.RewardType = RewardType::Phone;
    std::unique_ptr<Toolkit::Object> gone = bar->RemoveChild(phone);
    // RemoveChild hands over ownership, so this destroys the counter together with its text field.
    // The references in RewardConst must then read as null, and the fixture's phone pointer must
    // not be used after this line.
    gone.reset();
    EXPECT_EQ(info.GetHighestObj(), nullptr);
    EXPECT_EQ(info.GetScaleObj(), nullptr);
    EXPECT_EQ(info.GetGTextField(), nullptr);
}

}  // namespace
