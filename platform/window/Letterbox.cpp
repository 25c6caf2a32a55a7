/*
 * Fits the largest area of the design aspect into an output and maps output points to that area.
 * Fit stores the area that ToScreen reads, so it has to run again whenever the output size
 * changes.
 */
#include "window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Window {

Letterbox::Letterbox(int aspectWidth, int aspectHeight)
    : aspectWidth_(std::max(1, aspectWidth)), aspectHeight_(std::max(1, aspectHeight)) {}

void Letterbox::Fit(int outputWidth, int outputHeight) {
    outputWidth = std::max(0, outputWidth);
    outputHeight = std::max(0, outputHeight);
    // Compare widths in whole numbers: outputWidth / outputHeight against the aspect.
    const long long wideBy = static_cast<long long>(outputWidth) * aspectHeight_;
    const long long designBy = static_cast<long long>(outputHeight) * aspectWidth_;
    // An output of 1920 x 1080 at 9 : 16 compares 30720 with 9720, so height limits: the content
    // is 1080 high, 607.5 rounds to 608 wide, and x becomes 656. An output with a zero side gives
    // an empty area.
    if (wideBy > designBy) {
        content_.height = outputHeight;
        content_.width =
            static_cast<int>(std::lround(static_cast<double>(designBy) / aspectHeight_));
    } else {
        content_.width = outputWidth;
        content_.height = static_cast<int>(std::lround(static_cast<double>(wideBy) / aspectWidth_));
    }
    content_.x = (outputWidth - content_.width) / 2;
    content_.y = (outputHeight - content_.height) / 2;
}

bool Letterbox::ToScreen(float windowX, float windowY, Engine::Vector2& screen) const {
    const float localX = windowX - static_cast<float>(content_.x);
    const float localY = windowY - static_cast<float>(content_.y);
    const bool inside = localX >= 0 && localY >= 0 && localX < static_cast<float>(content_.width) &&
                        localY < static_cast<float>(content_.height);
    // The lower bound of 0 keeps the clamp's range valid when the content is empty.
    const float maxX = static_cast<float>(std::max(0, content_.width - 1));
    const float maxY = static_cast<float>(std::max(0, content_.height - 1));
    const float pixelX = std::clamp(std::floor(localX), 0.0f, maxX);
    const float pixelY = std::clamp(std::floor(localY), 0.0f, maxY);
    screen.x = pixelX + 0.5f;
    // Flips the y axis: in content 100 high, the top pixel row gives 99.5 and the bottom row 0.5.
    screen.y = static_cast<float>(content_.height) - (pixelY + 0.5f);
    return inside;
}

}  // namespace Window
