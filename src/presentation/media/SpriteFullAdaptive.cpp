#include "presentation/media/SpriteFullAdaptive.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/render/Camera.h"

namespace QuorelCore {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180;

}  // namespace

void SpriteFullAdaptive::Awake() {
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    if (spriteRenderer != nullptr) {
        spriteRenderer->GetMaterial()->renderQueue = RenderQueue;
    }
    DoAdaptive();
}

void SpriteFullAdaptive::DoAdaptive() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr || spriteRenderer == nullptr) {
        return;
    }
    Engine::Transform& cameraTransform = camera->GetSceneObject()->GetTransform();
    cameraTransform.SetLocalRotation(Engine::Quaternion::Identity());
    // The sprite's own extent, not the placed one: adapting twice gives the same placement.
    const Engine::Vector2 size =
        spriteRenderer->sprite ? spriteRenderer->Size() : Engine::Vector2{};
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    float visibleHeight = 0;
    float visibleWidth = 0;
    if (camera->orthographic) {
        visibleHeight = 2 * camera->orthographicSize;
        visibleWidth = visibleHeight / static_cast<float>(Engine::Application::ScreenHeight()) *
                       static_cast<float>(Engine::Application::ScreenWidth());
    } else {
        visibleHeight = distance * 2 * std::tan(camera->fieldOfView * 0.5f * kDegToRad);
        visibleWidth = visibleHeight * camera->Aspect();
    }
    const Engine::Vector3 cameraPos = cameraTransform.LocalPosition();
    Engine::Transform& own = GetSceneObject()->GetTransform();
    own.SetLocalPosition({cameraPos.x, cameraPos.y, distance});
    own.SetLocalScale({visibleWidth / size.x, visibleHeight / size.y, 0});
}

}  // namespace QuorelCore
