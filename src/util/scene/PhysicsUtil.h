#pragma once

#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Physics questions about the object under the pointer and around a point.
class PhysicsUtil {
  public:
    // A ray from the camera through the current pointer position, unlimited,
    // against the masked layers: whether it hits and the nearest hit's
    // collider belongs to the object. A null camera throws NullReferenceException.
    static bool RaycastSceneObject(const Engine::Camera* camera, int layerMask,
                                   const Engine::SceneObject* obj);
    // The same cast into the caller's array: whether at least one hit was
    // stored and the first stored entry's collider belongs to the object.
    static bool RaycastSceneObject_NonAlloc(std::span<Engine::RaycastHit> results,
                                            const Engine::Camera* camera, int layerMask,
                                            const Engine::SceneObject* obj);
    // Whether any collider of the masked layers touches the sphere.
    static bool Check(Engine::Vector3 center, float radius, int layerMask);
    // How many such colliders were stored in the caller's array.
    static int OverlapSphere_NonAlloc(Engine::Vector3 center, float radius,
                                      std::span<Engine::Collider*> results, int layerMask);

  private:
    static Engine::Ray PointerRay(const Engine::Camera* camera);
};

}  // namespace QuorelCore
