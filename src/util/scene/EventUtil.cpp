/*
 * Manages raycasters on camera objects and asks the current event system what lies under a
 * position or touch. The typed getters and switches share RaycasterOn and SetEnabled, which differ
 * only in the raycaster type. The position queries build a pointer event, let the event system
 * fill a result list and read from it.
 */
#include "util/scene/EventUtil.h"

#include "engine/input/Input.h"
#include "util/reflect/NullReferenceException.h"
#include "util/scene/EngineUtil.h"

namespace QuorelCore {

template <class R>
R* EventUtil::RaycasterOn(Engine::Camera* camera) {
    // Repeated calls return the component added by the first one instead of stacking up
    // raycasters.
    return EngineUtil::GetComponentOrAdd<R>(Required(camera, "camera").GetSceneObject());
}

template <class R>
void EventUtil::SetEnabled(Engine::Camera* camera, bool enabled) {
    // The raycaster is fetched through the adding path, so even a request to disable leaves one on
    // the camera's object.
    R* raycaster = RaycasterOn<R>(camera);
    if (raycaster->Enabled() != enabled) {
        raycaster->SetEnabled(enabled);
    }
}

Engine::Physics2DRaycaster* EventUtil::Get2DRaycaster(Engine::Camera* camera) {
    return RaycasterOn<Engine::Physics2DRaycaster>(camera);
}

Engine::PhysicsRaycaster* EventUtil::Get3DRaycaster(Engine::Camera* camera) {
    return RaycasterOn<Engine::PhysicsRaycaster>(camera);
}

Canvas::GraphicRaycaster* EventUtil::GetUIRaycaster(Engine::Camera* camera) {
    return RaycasterOn<Canvas::GraphicRaycaster>(camera);
}

void EventUtil::Set2DRaycasterEnabled(Engine::Camera* camera, bool enabled) {
    SetEnabled<Engine::Physics2DRaycaster>(camera, enabled);
}

void EventUtil::Set3DRaycasterEnabled(Engine::Camera* camera, bool enabled) {
    SetEnabled<Engine::PhysicsRaycaster>(camera, enabled);
}

void EventUtil::SetUIRaycasterEnabled(Engine::Camera* camera, bool enabled) {
    SetEnabled<Canvas::GraphicRaycaster>(camera, enabled);
}

void EventUtil::ExecuteClickEvent(Engine::SceneObject* obj) {
    Engine::PointerEventData data(Engine::EventSystem::Current());
    Engine::ExecuteEvents::Execute(obj, data, Engine::ExecuteEvents::pointerClickHandler);
}

std::vector<Engine::RaycastResult> EventUtil::GetPosRaycastResults(Engine::Vector2 position) {
    std::vector<Engine::RaycastResult> results;
    Engine::EventSystem* system = Engine::EventSystem::Current();
    // Without an event system the list stays empty, which GetTopRaycastResult turns into null.
    if (system == nullptr) {
        return results;
    }
    Engine::PointerEventData data(system);
    // RaycastAll works from the event's position, so it must be set before the call.
    data.position = position;
    system->RaycastAll(data, results);
    return results;
}

Engine::SceneObject* EventUtil::GetTopRaycastResult() {
    const std::vector<Engine::RaycastResult> results =
        GetPosRaycastResults(Engine::Input::GetTouch(0).position);
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

bool EventUtil::HasRaycastResult() {
    return GetPosRaycastResults(Engine::Input::GetTouch(0).position).empty();
}

bool EventUtil::IsPointerOnEventObj() {
    // The touch is read before the event system is looked up, so a missing touch throws even when
    // there is no event system.
    const int fingerId = Engine::Input::GetTouch(0).fingerId;
    Engine::EventSystem* system = Engine::EventSystem::Current();
    return system != nullptr && system->IsPointerOverGameObject(fingerId);
}

}  // namespace QuorelCore
