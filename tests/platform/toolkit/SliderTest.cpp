/*
 * Checks a slider in both directions: setting its value moves the grip and resizes the bar, while
 * pressing and dragging set the value and report it. MakeSlider builds the widget and records each
 * reported change. The grip's left edge travels 440 - 40 = 400 units, so over the default range
 * one unit of value is 4 units of track.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "toolkit/Graph.h"
#include "toolkit/Slider.h"

namespace {

using BrixelTest::WidgetFixture;
using Toolkit::Slider;

class SliderTest : public WidgetFixture {
  protected:
    // A 440-wide slider at (100, 500) with a 40-wide grip (track 400) and a bar.
    Slider* MakeSlider() {
        auto slider = std::make_unique<Slider>();
        slider->SetPosition(100, 500);
        slider->SetSize(440, 40);
        auto bar = std::make_unique<Toolkit::Graph>();
        bar->name = "bar";
        bar->SetSize(440, 40);
        // Presses on the bar fall through to the slider behind it.
        bar->SetTouchable(false);
        barChild = slider->Add(std::move(bar));
        auto grip = std::make_unique<Toolkit::Graph>();
        grip->name = "grip";
        grip->SetSize(40, 40);
        gripChild = slider->Add(std::move(grip));
        // Both parts are named and added before this call; keep that order.
        slider->ConstructionDone();
        Slider* raw = OnStage(std::move(slider));
        raw->onChanged.Add([this](Slider& s) { changes.push_back(s.Value()); });
        return raw;
    }

    Toolkit::Graph* barChild = nullptr;
    Toolkit::Graph* gripChild = nullptr;
    std::vector<double> changes;
};

TEST_F(SliderTest, ValuePlacesTheGripAndSizesTheBar) {
    Slider* slider = MakeSlider();
    // 25 of 100 puts the grip at 400 / 4 and makes the bar 440 / 4 wide.
    slider->SetValue(25);
    EXPECT_FLOAT_EQ(gripChild->X(), 100);
    EXPECT_FLOAT_EQ(barChild->Width(), 110);
    slider->SetValue(500);
    EXPECT_FLOAT_EQ(gripChild->X(), 400);
    EXPECT_TRUE(changes.empty()) << "SetValue is not a user change";
}

TEST_F(SliderTest, DraggingTheGripChangesTheValue) {
    Slider* slider = MakeSlider();
    Press({120, 520});  // on the grip at 0
    EXPECT_TRUE(slider->IsDragging());
    Move({220, 520});
    EXPECT_DOUBLE_EQ(slider->Value(), 25);
    EXPECT_FLOAT_EQ(gripChild->X(), 100);
    // Past the end, the grip stops at the end of the track.
    Move({900, 700});
    EXPECT_DOUBLE_EQ(slider->Value(), 100);
    Release({900, 700});
    EXPECT_FALSE(slider->IsDragging());
    Move({120, 520});
    EXPECT_DOUBLE_EQ(slider->Value(), 100);
    // The press, the release and the move after it report nothing.
    EXPECT_EQ(changes, (std::vector<double>{25, 100}));
}

TEST_F(SliderTest, PressOnTheTrackJumpsThereAndWholeNumbersRound) {
    Slider* slider = MakeSlider();
    slider->wholeNumbers = true;
    slider->SetMax(7);
    Press({100 + 20 + 200, 520});          // grip centre to the middle of the track
    EXPECT_DOUBLE_EQ(slider->Value(), 4);  // 3.5 rounds up
    Release({320, 520});
    slider->changeOnClick = false;
    // The point is 50 units along the track, 50 / 400 * 7 = 0.875, so a jump would have given 1.
    Tap({100 + 20 + 50, 520});
    EXPECT_DOUBLE_EQ(slider->Value(), 4);
}

}  // namespace
