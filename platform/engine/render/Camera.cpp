/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen space.
 * Enabling and disabling maintain the list, from which Main and AllCameras choose. Conversions
 * pass through viewport space, where 0 to 1 spans the camera's rect, and z carries the distance
 * ahead of the camera throughout. ViewHeightAt and Aspect give the size of the view at that
 * distance, so both directions use the same projection.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Ref<Camera>>& EnabledCameras() {
    // Built on first use, so it is ready even if a camera is enabled during static initialisation.
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

void Forget(const Camera* camera) {
    // Also sweeps out references to cameras that no longer exist.
    std::erase_if(EnabledCameras(),
                  [camera](const Ref<Camera>& ref) { return ref.IsNull() || ref == camera; });
}

float ScreenWidthPx() {
    // At least one pixel, since ScreenToViewportPoint divides by this.
    return static_cast<float>(std::max(Application::ScreenWidth(), 1));
}

float ScreenHeightPx() {
    return static_cast<float>(std::max(Application::ScreenHeight(), 1));
}

}  // namespace

void Camera::OnEnable() {
    // Removing first keeps a camera from being listed twice; enabling it again moves it to the
    // end.
    Forget(this);
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : EnabledCameras()) {
        Camera* camera = ref.Get();
        if (camera == nullptr || !camera->IsActiveAndEnabled()) {
            continue;
        }
        if (camera->GetSceneObject()->CompareTag("MainCamera")) {
            return camera;
        }
        // Remembers the earliest enabled camera as the fallback, while the search goes on for a
        // tagged one.
        first = first != nullptr ? first : camera;
    }
    return first;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& ref : EnabledCameras()) {
        if (Camera* camera = ref.Get(); camera != nullptr && camera->IsActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    // Lower depths come first, and the stable sort keeps cameras of equal depth in the order they
    // were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

float Camera::PixelWidth() const {
    return ScreenWidthPx() * rect.width;
}

float Camera::PixelHeight() const {
    return ScreenHeightPx() * rect.height;
}

float Camera::Aspect() const {
    const float height = PixelHeight();
    return height > 0 ? PixelWidth() / height : 1.0f;
}

float Camera::ViewHeightAt(float distance) const {
    if (orthographic) {
        return orthographicSize * 2;
    }
    // A 60 degree field of view at distance 10 gives a height of about 11.55. A negative distance
    // gives a negative height.
    const double tanHalf = std::tan(fieldOfView * 0.5 * std::numbers::pi / 180.0);
    return static_cast<float>(2 * tanHalf * distance);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    // Undoes only position and rotation, so the transform's scale does not affect the projection.
    const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    const float height = ViewHeightAt(local.z);
    const float width = height * Aspect();
    // A perspective camera has no view size at its own plane, so such a point maps to the centre
    // rather than dividing by zero.
    if (height == 0 || width == 0) {
        return {0.5f, 0.5f, local.z};
    }
    // For a perspective camera, points behind it have negative height and width, so x and y come
    // out mirrored; the negative z tells them apart.
    return {local.x / width + 0.5f, local.y / height + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float height = ViewHeightAt(viewport.z);
    const float width = height * Aspect();
    const Vector3 local{(viewport.x - 0.5f) * width, (viewport.y - 0.5f) * height, viewport.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    // With rect.x and rect.width both 0.5 on a screen 800 wide, viewport x 0.5 lands at pixel 600.
    return {(rect.x + viewport.x * rect.width) * ScreenWidthPx(),
            (rect.y + viewport.y * rect.height) * ScreenHeightPx(), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    // An empty rect would divide by zero, so its size is taken as 1.
    const float width = rect.width != 0 ? rect.width : 1;
    const float height = rect.height != 0 ? rect.height : 1;
    return {(screen.x / ScreenWidthPx() - rect.x) / width,
            (screen.y / ScreenHeightPx() - rect.y) / height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screenPosition) const {
    const Vector3 viewport = ScreenToViewportPoint({screenPosition.x, screenPosition.y, 0});
    const Transform& t = GetTransform();
    const Vector3 forward = t.Rotation() * Vector3{0, 0, 1};
    if (orthographic) {
        // Orthographic rays all run parallel to forward, so the screen position moves only their
        // origin.
        const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
        return {onNear, forward};
    }
    // Through the point one unit ahead; the ray starts where it crosses the near plane.
    const Vector3 ahead = ViewportToWorldPoint({viewport.x, viewport.y, 1});
    // Left unnormalised, this has a depth of exactly 1 along forward, so scaling it by
    // nearClipPlane lands on the near plane even off centre. The Ray constructor normalises the
    // direction afterwards.
    const Vector3 through = ahead - t.Position();
    return {t.Position() + through * nearClipPlane, through};
}

}  // namespace Engine
