/*
 * Asks the engine what lies under the pointer or around a point. Both raycasts take their ray from
 * PointerRay, so a null camera fails before anything is cast, and both compare the struck object
 * with the given one by pointer.
 */
#include "util/scene/PhysicsUtil.h"

#include "engine/input/Input.h"
#include "engine/render/Physics.h"
#include "util/reflect/NullReferenceException.h"

namespace QuorelCore {

Engine::Ray PhysicsUtil::PointerRay(const Engine::Camera* camera) {
    return Required(camera, "camera").ScreenPointToRay(Engine::Input::MousePosition());
}

bool PhysicsUtil::RaycastSceneObject(const Engine::Camera* camera, int layerMask,
                                     const Engine::SceneObject* obj) {
    Engine::RaycastHit hit;
    // The && order matters: the collider is followed only once the cast has reported a hit.
    return Engine::Physics::Raycast(PointerRay(camera), hit, Engine::Physics::Infinity,
                                    layerMask) &&
           hit.collider->GetSceneObject() == obj;
}

bool PhysicsUtil::RaycastSceneObject_NonAlloc(std::span<Engine::RaycastHit> results,
                                              const Engine::Camera* camera, int layerMask,
                                              const Engine::SceneObject* obj) {
    const int count = Engine::Physics::RaycastNonAlloc(PointerRay(camera), results,
                                                       Engine::Physics::Infinity, layerMask);
    // The count is tested before results[0] is read. Later entries are not looked at: with two
    // hits stored and the object in results[1], the answer is false.
    return count > 0 && results[0].collider->GetSceneObject() == obj;
}

bool PhysicsUtil::Check(Engine::Vector3 center, float radius, int layerMask) {
    return Engine::Physics::CheckSphere(center, radius, layerMask);
}

int PhysicsUtil::OverlapSphere_NonAlloc(Engine::Vector3 center, float radius,
                                        std::span<Engine::Collider*> results, int layerMask) {
    return Engine::Physics::OverlapSphereNonAlloc(center, radius, results, layerMask);
}

}  // namespace QuorelCore
