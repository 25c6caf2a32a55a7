/*
 * Runs once in Start and only ever enlarges the size, so a view already wide enough stays as it
 * was.
 */
#include "presentation/media/Camera2DBGAdaptive.h"

#include "engine/app/Application.h"
#include "engine/render/Camera.h"

namespace QuorelCore {

void Camera2DBGAdaptive::Start() {
    auto* camera = GetComponent<Engine::Camera>();
    const auto height = static_cast<float>(Engine::Application::ScreenHeight());
    if (camera == nullptr || height <= 0) {
        return;
    }
    const float ratio = static_cast<float>(Engine::Application::ScreenWidth()) / height;
    if (devWidth > 2 * camera->orthographicSize * ratio) {
        // Width shown is 2 * size * ratio: at ratio 0.5 a size of 5 shows 5 units, so devWidth 6.4
        // raises it to 6.4.
        camera->orthographicSize = devWidth / (ratio * 2);
    }
}

}  // namespace QuorelCore
