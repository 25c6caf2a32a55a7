#include "util/app/ScreenConst.h"

#include "core/app/AppConst.h"
#include "engine/app/Application.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

float ScreenConst::StandardWidth() {
    return static_cast<float>(AppConst::StandardResolution.first);
}

float ScreenConst::StandardHeight() {
    return static_cast<float>(AppConst::StandardResolution.second);
}

ScreenConst::Computed& ScreenConst::Values() {
    static Computed values = Compute();
    return values;
}

ScreenConst::Computed ScreenConst::Compute() {
    const auto width = static_cast<float>(Engine::Application::ScreenWidth());
    const auto height = static_cast<float>(Engine::Application::ScreenHeight());
    Computed c;
    c.rawResolution = {width, height};
    c.currResolution = {width, height};
    c.orthographicSize1280H = StandardHeight() * 0.5f / 100;
    c.standardAspectRatio = StandardHeight() / StandardWidth();
    c.currAspectRatio = height / width;
    c.currResolutionInfo = TextFormat::Of("{0}x{1}", c.currResolution.x, c.currResolution.y);
    c.widthRatio = width / StandardWidth();
    c.heightRatio = height / StandardHeight();
    return c;
}

}  // namespace QuorelCore
