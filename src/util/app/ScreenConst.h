#pragma once

#include <cstdint>
#include <string>

#include "engine/render/MathTypes.h"

namespace QuorelCore {

// Screen values taken once, at the first use of the class, from the screen
// size at that moment; later changes of the screen size are not reflected.
// Main thread only.
class ScreenConst {
  public:
    static constexpr int32_t MatchWidth = 0;
    static constexpr int32_t MatchHeight = 1;

    // The standard (design) resolution's width and height (720 x 1280).
    static float StandardWidth();
    static float StandardHeight();

    // (screen width, screen height) in pixels.
    static const Engine::Vector2& RawResolution() { return Values().rawResolution; }
    // The same values at first; the display mode switch overwrites it.
    static Engine::Vector2& CurrResolution() { return Values().currResolution; }
    // The orthographic camera size that shows the standard height at 100
    // pixels per unit (6.4 for 1280).
    static float OrthographicSize_1280H() { return Values().orthographicSize1280H; }
    // Height over width.
    static float StandardAspectRatio() { return Values().standardAspectRatio; }
    static float CurrAspectRatio() { return Values().currAspectRatio; }
    // "{0}x{1}" of the current resolution, such as 720x1280.
    static const std::string& CurrResolutionInfo() { return Values().currResolutionInfo; }
    static float WidthRatio() { return Values().widthRatio; }
    static float HeightRatio() { return Values().heightRatio; }

  private:
    struct Computed {
        Engine::Vector2 rawResolution;
        Engine::Vector2 currResolution;
        float orthographicSize1280H = 0;
        float standardAspectRatio = 0;
        float currAspectRatio = 0;
        std::string currResolutionInfo;
        float widthRatio = 0;
        float heightRatio = 0;
    };
    static Computed& Values();
    static Computed Compute();
};

}  // namespace QuorelCore
