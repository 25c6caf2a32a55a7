/*
 * Derives one even scale from the screen and reference sizes and writes it, with the screen's
 * centre, to the object's transform. This happens at Awake and again in every LateUpdate, so a
 * position or local scale set elsewhere is overwritten.
 */
#include "canvas/CanvasScaler.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Transform.h"

namespace Canvas {

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
    // Keeps a zero reference from being divided by, and a screen without area from giving a zero
    // scale.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 ||
        screenHeight <= 0) {
        return 1.0f;
    }
    // A 720 by 1280 reference on a 1080 by 1280 screen has ratios 1.5 and 1; taking 1 fits the
    // height and leaves 180 pixels free at each side.
    return std::min(static_cast<float>(screenWidth) / referenceResolution.x,
                    static_cast<float>(screenHeight) / referenceResolution.y);
}

void CanvasScaler::Fit(int screenWidth, int screenHeight) {
    Engine::Transform& transform = GetTransform();
    const float scale = ScaleFor(screenWidth, screenHeight);
    transform.SetPosition(
        {static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f, 0});
    transform.SetLocalScale({scale, yDown ? -scale : scale, 1});
}

void CanvasScaler::Awake() {
    Fit(Engine::Application::ScreenWidth(), Engine::Application::ScreenHeight());
}

void CanvasScaler::LateUpdate() {
    Fit(Engine::Application::ScreenWidth(), Engine::Application::ScreenHeight());
}

void CanvasScaler::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    referenceResolution = fields.GetVector2("referenceResolution", referenceResolution);
    yDown = fields.GetBool("yDown", yDown);
}

}  // namespace Canvas
