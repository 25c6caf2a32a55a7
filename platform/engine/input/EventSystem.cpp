/*
 * Finds what lies under a pointer and orders the hits topmost first; it also registers the
 * engine's component types by name. RaycastAll gathers the hits of all active raycasters and sorts
 * them with GoesFirst, which compares the raycasters before the hits themselves.
 * IsPointerOverGameObject builds an event from a current touch and runs it through RaycastAll.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/app/LogViewer.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/render/AudioListener.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {
namespace {

// Negative when a goes first, positive when b does, 0 when they tie.
int CompareModules(const BaseRaycaster* a, const BaseRaycaster* b) {
    if (a == b) {
        return 0;
    }
    const Camera* ca = a != nullptr ? a->EventCamera() : nullptr;
    const Camera* cb = b != nullptr ? b->EventCamera() : nullptr;
    if (ca != nullptr && cb != nullptr && ca->depth != cb->depth) {
        return ca->depth > cb->depth ? -1 : 1;
    }
    // A missing module counts as priority 0, the same as a raycaster that keeps the base class
    // defaults.
    const int sa = a != nullptr ? a->SortOrderPriority() : 0;
    const int sb = b != nullptr ? b->SortOrderPriority() : 0;
    if (sa != sb) {
        return sa > sb ? -1 : 1;
    }
    const int ra = a != nullptr ? a->RenderOrderPriority() : 0;
    const int rb = b != nullptr ? b->RenderOrderPriority() : 0;
    return ra == rb ? 0 : (ra > rb ? -1 : 1);
}

bool GoesFirst(const RaycastResult& a, const RaycastResult& b) {
    // The raycaster outweighs everything about the hit: a nearer hit on a higher sorting layer
    // still comes second if its raycaster does.
    if (int byModule = CompareModules(a.module.Get(), b.module.Get()); byModule != 0) {
        return byModule < 0;
    }
    // Each later key counts only when the earlier ones are equal: layer 1 with order 0 goes before
    // layer 0 with order 50.
    if (a.sortingLayer != b.sortingLayer) {
        return a.sortingLayer > b.sortingLayer;
    }
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    if (a.depth != b.depth) {
        return a.depth > b.depth;
    }
    // Unlike the keys above, the smaller value wins here: the nearer hit goes first.
    if (a.distance != b.distance) {
        return a.distance < b.distance;
    }
    return a.index < b.index;
}

}  // namespace

void EventSystem::RegisterBuiltinTypes() {
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
    ComponentRegistry::Register<LogViewer>("LogViewer");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster");
    ComponentRegistry::Register<Physics2DRaycaster>("Physics2DRaycaster");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SortingGroup>("SortingGroup");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& raycastResults) const {
    // Raycasters append to the vector, so hits left from an earlier call would otherwise be sorted
    // in with the new ones.
    raycastResults.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::ActiveRaycasters()) {
        raycaster->Raycast(eventData, raycastResults);
    }
    // The stable sort leaves hits that tie on every key in the order the raycasters were asked.
    std::stable_sort(raycastResults.begin(), raycastResults.end(), GoesFirst);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    PointerEventData data(const_cast<EventSystem*>(this));
    data.pointerId = pointerId;
    bool down = false;
    // The loop stops at the matching finger, so data.position is that touch's. With fingers 3 and
    // 7 down and id 7 asked for, the position of finger 3 is written first and then replaced.
    for (int i = 0; i < Input::TouchCount() && !down; ++i) {
        const Touch touch = Input::GetTouch(i);
        down = touch.fingerId == pointerId;
        data.position = touch.position;
    }
    // Only touches are searched, so an id without a current touch returns here before any raycast
    // is made.
    if (!down) {
        return false;
    }
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return !results.empty();
}

}  // namespace Engine
