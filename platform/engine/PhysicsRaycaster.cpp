/*
 * Turns a pointer position into hits on 3-D or 2-D colliders. The camera on the raycaster's own
 * object supplies the ray, the search depth and the visible layers; the physics query runs with
 * these, and its hits become results that name their raycaster. Results are appended, so entries
 * already in the caller's list stay.
 */
#include "engine/PhysicsRaycaster.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"

namespace Engine {
namespace {

RaycastResult ResultOf(BaseRaycaster* module, SceneObject* object, float distance, int index,
                       Vector3 point, const PointerEventData& eventData) {
    RaycastResult result;
    result.gameObject = object;
    result.module = module;
    result.distance = distance;
    // The hit's place in this one query's list; it starts at 0 again for each Raycast call.
    result.index = index;
    result.worldPosition = point;
    result.screenPosition = eventData.position;
    return result;
}

Ray PointerRay(const Camera& camera, const PointerEventData& eventData) {
    return camera.ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
}

// The ray starts at the near plane, so the far distance alone would reach too deep: near 1 and far
// 100 leave 99 to search.
float ViewDepth(const Camera& camera) {
    return camera.farClipPlane - camera.nearClipPlane;
}

}  // namespace

Camera* PhysicsRaycaster::EventCamera() const {
    return GetComponent<Camera>();
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& resultAppendList) {
    Camera* camera = EventCamera();
    if (camera == nullptr) {
        return;
    }
    // The bitwise AND keeps layers set in both masks. The default eventMask of -1 has all bits set
    // and so leaves the camera's mask unchanged.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(
        PointerRay(*camera, eventData), ViewDepth(*camera), camera->cullingMask & eventMask);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        resultAppendList.push_back(ResultOf(this, hits[i].collider->GetSceneObject(),
                                            hits[i].distance, static_cast<int>(i), hits[i].point,
                                            eventData));
    }
}

Camera* Physics2DRaycaster::EventCamera() const {
    return GetComponent<Camera>();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData,
                                 std::vector<RaycastResult>& resultAppendList) {
    Camera* camera = EventCamera();
    if (camera == nullptr) {
        return;
    }
    const std::vector<RaycastHit2D> hits = Physics2D::GetRayIntersectionAll(
        PointerRay(*camera, eventData), ViewDepth(*camera), camera->cullingMask & eventMask);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SceneObject* object = hits[i].collider->GetSceneObject();
        RaycastResult result =
            ResultOf(this, object, hits[i].distance, static_cast<int>(i), hits[i].point, eventData);
        // Without a renderer on the collider's own object, the result keeps its default sorting
        // order.
        if (const Renderer* renderer = object->GetComponent<Renderer>()) {
            result.sortingOrder = renderer->sortingOrder;
        }
        resultAppendList.push_back(result);
    }
}

}  // namespace Engine
