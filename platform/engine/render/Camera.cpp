#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/scene/Transform.h"

namespace Engine {

float Camera::Aspect() const {
    const int height = Application::ScreenHeight();
    return height > 0 ? static_cast<float>(Application::ScreenWidth()) / height : 1.0f;
}

Ray Camera::ScreenPointToRay(Vector3 screenPosition) const {
    const auto width = static_cast<float>(std::max(Application::ScreenWidth(), 1));
    const auto height = static_cast<float>(std::max(Application::ScreenHeight(), 1));
    // -1 .. 1 across the view.
    const float nx = screenPosition.x / width * 2 - 1;
    const float ny = screenPosition.y / height * 2 - 1;
    const Transform& t = GetTransform();
    const Quaternion rotation = t.Rotation();
    if (orthographic) {
        const Vector3 local{nx * orthographicSize * Aspect(), ny * orthographicSize, nearClipPlane};
        return {t.Position() + rotation * local, rotation * Vector3{0, 0, 1}};
    }
    const float tanHalf =
        static_cast<float>(std::tan(fieldOfView * 0.5 * std::numbers::pi / 180.0));
    const Vector3 through{nx * tanHalf * Aspect(), ny * tanHalf, 1};
    return {t.Position() + rotation * (through * nearClipPlane), rotation * through};
}

}  // namespace Engine
