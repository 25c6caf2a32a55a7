/*
 * Checks how ProgressBar turns a value into a share of its range and shows it on its bar and title
 * children. SetValue, TweenValue and Update feed the same display but differ in what Value()
 * reports and in when the bar moves. The range runs from 0 to 100 until a test changes it. The
 * full width is the one the bar child has at construction, so children are sized and added before
 * ConstructionDone.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"

namespace {

using BrixelTest::WidgetFixture;
using Toolkit::ProgressBar;
using Toolkit::ProgressTitleType;

class ProgressBarTest : public WidgetFixture {
  protected:
    // A 400-wide bar with a 300-wide "bar" child and a "title".
    ProgressBar* MakeBar() {
        auto pb = std::make_unique<ProgressBar>();
        pb->SetSize(400, 40);
        auto bar = std::make_unique<Toolkit::Graph>();
        bar->name = "bar";
        // Narrower than the widget's 400, so the widths expected in the tests show that the child
        // sets the scale.
        bar->SetSize(300, 40);
        barChild = pb->Add(std::move(bar));
        auto title = std::make_unique<Toolkit::TextField>();
        title->name = "title";
        titleChild = pb->Add(std::move(title));
        pb->ConstructionDone();
        return OnStage(std::move(pb));
    }

    // Borrowed pointers; the children were moved into the progress bar.
    Toolkit::Graph* barChild = nullptr;
    Toolkit::TextField* titleChild = nullptr;
};

// The package builder hands the item's value over before the construction hook.
TEST_F(ProgressBarTest, AValueGivenBeforeConstructionKeepsTheFullBarWidth) {
    auto pb = std::make_unique<ProgressBar>();
    pb->SetSize(400, 40);
    auto bar = std::make_unique<Toolkit::Graph>();
    bar->name = "bar";
    bar->SetSize(300, 40);
    barChild = pb->Add(std::move(bar));
    // Had this shrunk the child to 0, ConstructionDone would take 0 as the full width, and the
    // value 30 would show nothing instead of 30% of 300 = 90.
    pb->SetValue(0);
    pb->ConstructionDone();
    pb->SetValue(30);
    EXPECT_FLOAT_EQ(barChild->Width(), 90);
}

TEST_F(ProgressBarTest, BarWidthAndTitleFollowTheValue) {
    ProgressBar* pb = MakeBar();
    EXPECT_FLOAT_EQ(barChild->Width(), 0);
    EXPECT_EQ(titleChild->Text(), "0%");
    pb->SetValue(40);
    EXPECT_FLOAT_EQ(barChild->Width(), 120);
    EXPECT_EQ(titleChild->Text(), "40%");
    pb->SetValue(250);
    EXPECT_FLOAT_EQ(barChild->Width(), 300) << "clamped to the full bar";
    pb->SetMin(50);
    pb->SetMax(150);
    pb->SetValue(75);
    // (75 - 50) / (150 - 50) = 0.25, and a quarter of 300 is 75.
    EXPECT_FLOAT_EQ(barChild->Width(), 75);
    EXPECT_EQ(titleChild->Text(), "25%");
}

TEST_F(ProgressBarTest, TitleTypes) {
    ProgressBar* pb = MakeBar();
    pb->SetMax(30);
    pb->SetValue(20);
    // 20 / 30 is 66.67%, and the title cuts it to 66 rather than rounding up.
    const struct {
        ProgressTitleType type;
        const char* text;
    } cases[] = {
        {ProgressTitleType::Percent, "66%"},
        {ProgressTitleType::ValueAndMax, "20/30"},
        {ProgressTitleType::Value, "20"},
        {ProgressTitleType::Max, "30"},
    };
    for (const auto& c : cases) {
        pb->SetTitleType(c.type);
        EXPECT_EQ(titleChild->Text(), c.text);
    }
}

TEST_F(ProgressBarTest, TweenValueMovesTheBarOverTheDuration) {
    ProgressBar* pb = MakeBar();
    int completed = 0;
    Toolkit::Tweener* t = pb->TweenValue(100, 1.0f);
    ASSERT_NE(t, nullptr);
    t->OnComplete([&] { ++completed; });
    EXPECT_DOUBLE_EQ(pb->Value(), 100) << "the target at once";
    EXPECT_FLOAT_EQ(barChild->Width(), 0);
    Tick(0.5f);
    // Half of the duration gives half of 300; the tolerance allows for the stepping of time.
    EXPECT_NEAR(barChild->Width(), 150, 1);
    EXPECT_NEAR(pb->ShownPercent(), 0.5, 0.01);
    // 0.5 + 0.6 passes the end at 1.0, and the bar must stop at its full width.
    Tick(0.6f);
    EXPECT_FLOAT_EQ(barChild->Width(), 300);
    EXPECT_EQ(titleChild->Text(), "100%");
}

TEST_F(ProgressBarTest, SetValueStopsARunningTween) {
    ProgressBar* pb = MakeBar();
    pb->TweenValue(100, 1.0f);
    Tick(0.3f);
    pb->SetValue(10);
    // Long enough for the tween to have reached 300 if it were still running.
    Tick(1.0f);
    EXPECT_FLOAT_EQ(barChild->Width(), 30);
    EXPECT_EQ(titleChild->Text(), "10%");
}

TEST_F(ProgressBarTest, UpdateShowsAValueWithoutKeepingIt) {
    ProgressBar* pb = MakeBar();
    pb->SetValue(10);
    pb->Update(80);
    // 80% of 300, while Value() goes on reporting the 10 set before.
    EXPECT_FLOAT_EQ(barChild->Width(), 240);
    EXPECT_DOUBLE_EQ(pb->Value(), 10);
}

TEST_F(ProgressBarTest, FilledImageBarTakesTheShareAsItsFillAmount) {
    auto pb = std::make_unique<ProgressBar>();
    pb->SetSize(200, 20);
    auto image = std::make_unique<Toolkit::Image>();
    image->name = "bar";
    image->SetSize(200, 20);
    image->SetFillMethod(Toolkit::FillMethod::Horizontal);
    Toolkit::Image* bar = pb->Add(std::move(image));
    pb->ConstructionDone();
    pb->SetValue(25);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
    // An image with a fill method keeps its width; the share 25 / 100 goes into the fill amount
    // instead.
    EXPECT_FLOAT_EQ(bar->Width(), 200);
}

TEST_F(ProgressBarTest, DegenerateRangeShowsEmpty) {
    ProgressBar* pb = MakeBar();
    // Minimum and maximum are now both 0, so there is no span to divide by; the share counts as
    // empty even though 5 lies above the maximum.
    pb->SetMax(0);
    pb->SetValue(5);
    EXPECT_FLOAT_EQ(barChild->Width(), 0);
    EXPECT_EQ(titleChild->Text(), "0%");
}

}  // namespace
