#include <gtest/gtest.h>

#include <vector>

#include "window/Letterbox.h"

namespace {

using Window::Letterbox;

TEST(LetterboxTest, ContentKeepsTheDesignAspectCentredBetweenBars) {
    struct Case {
        int width, height;
        Letterbox::Area content;
    };
    const std::vector<Case> cases = {
        {405, 720, {0, 0, 405, 720}},       // the design size itself
        {810, 1440, {0, 0, 810, 1440}},     // twice the design size
        {810, 720, {202, 0, 405, 720}},     // wider: bars left and right
        {405, 1000, {0, 140, 405, 720}},    // taller: bars above and below
        {1000, 1000, {218, 0, 563, 1000}},  // 562.5 rounds up
        {1, 1000, {0, 499, 1, 2}},         {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Letterbox box(9, 16);
        box.Fit(c.width, c.height);
        const Letterbox::Area& got = box.Content();
        EXPECT_EQ(got, c.content) << c.width << " x " << c.height << " gave " << got.x << ","
                                  << got.y << " " << got.width << " x " << got.height;
    }
}

TEST(LetterboxTest, WindowPointsMapToContentScreenPixelsFromTheBottomLeft) {
    struct Case {
        float x, y;
        bool inside;
        float screenX, screenY;
    };
    // An 810 x 720 window: content 405 x 720 from x = 202.
    const std::vector<Case> cases = {
        {202, 0, true, 0.5f, 719.5f},      // top-left content pixel
        {606, 719, true, 404.5f, 0.5f},    // bottom-right content pixel
        {404, 360, true, 202.5f, 359.5f},  // the middle
        {404.9f, 360.2f, true, 202.5f, 359.5f},
        {201, 100, false, 0.5f, 619.5f},   // the left bar: the nearest content pixel
        {607, 10, false, 404.5f, 709.5f},  // the right bar
        {-30, 900, false, 0.5f, 0.5f},     // outside the window
    };
    Letterbox box(9, 16);
    box.Fit(810, 720);
    for (const Case& c : cases) {
        Engine::Vector2 screen;
        EXPECT_EQ(box.ToScreen(c.x, c.y, screen), c.inside) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(screen.x, c.screenX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(screen.y, c.screenY) << c.x << "," << c.y;
    }
}

TEST(LetterboxTest, BarsAboveAndBelowShiftTheVerticalMapping) {
    Letterbox box(9, 16);
    box.Fit(405, 1000);  // content from y = 140 to 860
    Engine::Vector2 screen;
    EXPECT_FALSE(box.ToScreen(10, 139, screen));
    EXPECT_TRUE(box.ToScreen(10, 140, screen));
    EXPECT_FLOAT_EQ(screen.y, 719.5f);
    EXPECT_TRUE(box.ToScreen(10, 859, screen));
    EXPECT_FLOAT_EQ(screen.y, 0.5f);
    EXPECT_FALSE(box.ToScreen(10, 860, screen));
}

}  // namespace
