/*
 * Turns a pointer position into a ray through the camera on the same object and reports the
 * colliders it meets. CameraRaycaster::Raycast builds the ray and the layer mask, lets the
 * subclass's CastRay run the 3-D or 2-D physics query, then completes the hits and appends them to
 * the caller's list.
 */
#include "engine/input/PhysicsRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Physics.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

// Fills only what the physics query knows; Raycast adds the module, index and screen position.
RaycastResult HitOf(SceneObject* object, float distance, Vector3 point) {
    RaycastResult result;
    result.gameObject = object;
    result.distance = distance;
    result.worldPosition = point;
    return result;
}

}  // namespace

Camera* CameraRaycaster::EventCamera() const {
    return GetComponent<Camera>();
}

void CameraRaycaster::Raycast(const PointerEventData& eventData,
                              std::vector<RaycastResult>& resultAppendList) {
    Camera* camera = EventCamera();
    if (camera == nullptr) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
    // Gathered apart from resultAppendList, which may already hold other results: those must keep
    // their module and index, and the indexes given here start at 0.
    std::vector<RaycastResult> hits;
    // With planes at 0.5 and 100 the ray is 99.5 long. The default eventMask of -1 has all bits
    // set, so the camera's mask then passes unchanged.
    CastRay(ray, camera->farClipPlane - camera->nearClipPlane, camera->cullingMask & eventMask,
            hits);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        hits[i].module = this;
        hits[i].index = static_cast<int>(i);
        hits[i].screenPosition = eventData.position;
        resultAppendList.push_back(hits[i]);
    }
}

void PhysicsRaycaster::CastRay(const Ray& ray, float distance, int layerMask,
                               std::vector<RaycastResult>& hits) const {
    for (const RaycastHit& hit : Physics::RaycastAll(ray, distance, layerMask)) {
        hits.push_back(HitOf(hit.collider->GetSceneObject(), hit.distance, hit.point));
    }
}

void Physics2DRaycaster::CastRay(const Ray& ray, float distance, int layerMask,
                                 std::vector<RaycastResult>& hits) const {
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, distance, layerMask)) {
        SceneObject* object = hit.collider->GetSceneObject();
        hits.push_back(HitOf(object, hit.distance, hit.point));
        // A hit on an object without a renderer keeps the default sorting values of RaycastResult.
        if (const Renderer* renderer = object->GetComponent<Renderer>()) {
            hits.back().sortingLayer = renderer->SortingLayerValue();
            hits.back().sortingOrder = renderer->sortingOrder;
        }
    }
}

}  // namespace Engine
