/*
 * Checks the ticker's queue and its text rewriting on a bare model, with no screen or controller.
 * Records go in through AddBroadcast and come out as plain texts through GetNewBroadcast, so the
 * tests can compare whole sequences. The parameterised part at the end covers the static rewriting
 * of check-in texts, which needs no queue.
 */
#include "activities/ticker/BroadcastModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/protocol/S2C_broadcast.h"
#include "support/LogCapture.h"

namespace {

using ProjectApp::BroadcastModel;
using ProjectApp::Protocol::BroadcastMsg;
using ProjectApp::Protocol::S2C_broadcast_data;

// Fills both msg and def, so a test that needs one of them missing has to take it away afterwards.
std::shared_ptr<S2C_broadcast_data> Record(std::string text, int32_t pri) {
    auto record = std::make_shared<S2C_broadcast_data>();
    record->pri = pri;
    record->msg = std::make_shared<BroadcastMsg>();
    record->msg->def = std::move(text);
    return record;
}

TEST(BroadcastModelTest, HigherPrioritiesComeFirstAndEqualOnesKeepTheirArrivalOrder) {
    BroadcastModel model;
    model.AddBroadcast(Record("one", 1));
    model.AddBroadcast(Record("five first", 5));
    model.AddBroadcast(Record("five second", 5));
    model.AddBroadcast(Record("three", 3));
    std::vector<std::string> shown;
    // The loop ends on an empty optional, not on an empty text, so it relies on each call taking
    // its entry off the queue.
    while (std::optional<std::string> text = model.GetNewBroadcast()) {
        shown.push_back(*text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"five first", "five second", "three", "one"}));
    EXPECT_FALSE(model.GetNewBroadcast());
}

TEST(BroadcastModelTest, ARecordWithoutATextIsLoggedAndNotQueued) {
    BrixelTest::LogCapture log;
    BroadcastModel model;
    // Three ways to have no text: no msg, a msg without def, and no record at all. The high
    // priority does not get the first two in.
    auto noMsg = Record("", 9);
    noMsg->msg = nullptr;
    auto noDef = Record("", 9);
    noDef->msg->def.reset();
    model.AddBroadcast(noMsg);
    model.AddBroadcast(noDef);
    model.AddBroadcast(nullptr);
    EXPECT_TRUE(model.broadcastList.empty());
    EXPECT_TRUE(log.HasContaining("[BroadcastModel]broadcast without msg.def skipped"));
}

TEST(BroadcastModelTest, TheSettingsAreTheTickersSpeedAndGap) {
    const BroadcastModel model;
    EXPECT_EQ(model.broadcastSpeed, 200.0f);
    EXPECT_EQ(model.broadcastDistance, 250.0f);
}

struct CheckInCase {
    std::string text;
    bool giftSwitch;
    std::string shown;
};

class CheckInRewrite : public ::testing::TestWithParam<CheckInCase> {};

TEST_P(CheckInRewrite, OnlyCheckInWithANameBecomesTheCongratulation) {
    EXPECT_EQ(BroadcastModel::CheckInText(GetParam().text, GetParam().giftSwitch),
              GetParam().shown);
}

// The prefix must open the text and match in case. The name is what lies between the first and
// second slash, so "/extra" is dropped, while "Check In//Player7" has an empty name and stays as
// it is. The gift switch picks between the cash and the diamond wording.
INSTANTIATE_TEST_SUITE_P(
    Texts, CheckInRewrite,
    ::testing::Values(
        CheckInCase{"Check In/Player7", true, "Congratulations on Player7 get $1 cash gift"},
        CheckInCase{"Check In/Player7", false, "Congratulations on Player7 get 18000 diamonds"},
        CheckInCase{"Check In/Player7/extra", true, "Congratulations on Player7 get $1 cash gift"},
        CheckInCase{"Check In", true, "Check In"}, CheckInCase{"Check In/", false, "Check In/"},
        CheckInCase{"Check In//Player7", true, "Check In//Player7"},
        CheckInCase{"check in/Player7", true, "check in/Player7"},
        CheckInCase{"Player7 won/Check In", true, "Player7 won/Check In"},
        CheckInCase{"", true, ""}));

}  // namespace
