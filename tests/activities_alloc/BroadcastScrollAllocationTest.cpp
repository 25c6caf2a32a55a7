#include <gtest/gtest.h>

#include "activities/ticker/TickerFixture.h"
#include "core_alloc/AllocationCounter.h"

namespace {

using BrixelTest::AllocationsDuring;

class BroadcastScrollAllocationTest : public BrixelTest::TickerFixture {};

TEST_F(BroadcastScrollAllocationTest, FramesWhileTwoLinesScrollAllocateNothing) {
    Add("Congratulations on Player7 get $1 cash gift");
    Add("Congratulations on Player8 get $1 cash gift");
    OpenFully();
    ProjectApp::BroadcastUI* open = ticker.ui();
    ASSERT_NE(open, nullptr);
    SetWidth(open->text_broadcast1, 300);
    SetWidth(open->text_broadcast2, 300);
    // 640 - 300 - 250 = 90 is reached after 2.75 s: both lines scroll from then on.
    RunFor(2.9);
    ASSERT_EQ(ticker.useTextFieldList.size(), 2u);
    // Steady frames of both lines, each one looking for a next text that is not there.
    const long allocations = AllocationsDuring([&] { RunFrames(60); });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(ticker.useTextFieldList.size(), 2u);
}

}  // namespace
