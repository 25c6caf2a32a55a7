/*
 * Compares the screen's height-to-width ratio with the design's and writes one value, size or view
 * angle, to the sibling camera. It is worked out per DoAdaptive call, so the fields must be set
 * before it and a new screen size takes another call.
 */
#include "presentation/media/CameraAdaptive.h"

#include <cmath>

#include "engine/app/Application.h"
#include "util/app/ScreenConst.h"

namespace QuorelCore {
namespace {

constexpr float kDesignFieldOfView = 60;

// Works on height over width, so the larger ratio is the narrower screen: 1600 / 720 = 2.22 beats
// 1280 / 720 = 1.78. An equal ratio does not count.
bool NarrowerThanDesign(float screenWidth, float screenHeight) {
    return ScreenConst::StandardHeight() / ScreenConst::StandardWidth() <
           screenHeight / screenWidth;
}

}  // namespace

float CameraAdaptive::AdaptedOrthographicSize(float designSize, float screenWidth,
                                              float screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0 || !NarrowerThanDesign(screenWidth, screenHeight)) {
        return designSize;
    }
    const float standardAspect = ScreenConst::StandardHeight() / ScreenConst::StandardWidth();
    // On 720 x 1600 a design size of 6.4 becomes 1600 / 1280 * 6.4 = 8, which still shows 7.2
    // units across.
    return screenHeight / (standardAspect * screenWidth) * designSize;
}

float CameraAdaptive::AdaptedFieldOfView(float screenWidth, float screenHeight) {
    float visibleHeight = ScreenConst::StandardHeight();
    if (screenWidth > 0 && screenHeight > 0 && NarrowerThanDesign(screenWidth, screenHeight)) {
        // The screen height in design units: 720 x 1600 gives 1600, hence 1600 / 1280 * 60 = 75
        // degrees.
        visibleHeight = std::round(ScreenConst::StandardWidth() / screenWidth * screenHeight);
    }
    return visibleHeight / ScreenConst::StandardHeight() * kDesignFieldOfView;
}

void CameraAdaptive::DoAdaptive() {
    cameraCom = GetComponent<Engine::Camera>();
    if (cameraCom == nullptr) {
        return;
    }
    const auto width = static_cast<float>(Engine::Application::ScreenWidth());
    const auto height = static_cast<float>(Engine::Application::ScreenHeight());
    cameraCom->orthographic = isOrthographic;
    if (isOrthographic) {
        cameraCom->orthographicSize = AdaptedOrthographicSize(orthographicSize, width, height);
    } else {
        cameraCom->fieldOfView = AdaptedFieldOfView(width, height);
    }
}

}  // namespace QuorelCore
