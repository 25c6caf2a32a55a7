#pragma once

#include <vector>

#include "canvas/Graphic.h"
#include "canvas/GraphicRaycaster.h"
#include "engine/input/EventData.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// The raycasters on cameras and the pass-through of pointer events to the
// objects under a covering one. With no event system, nothing lies under any
// position.
class EventUtil {
  public:
    // The camera object's raycaster of that kind, added when missing. A null
    // camera throws NullReferenceException.
    static Engine::Physics2DRaycaster* Get2DRaycaster(Engine::Camera* camera);
    static Engine::PhysicsRaycaster* Get3DRaycaster(Engine::Camera* camera);
    static Canvas::GraphicRaycaster* GetUIRaycaster(Engine::Camera* camera);
    // Gets or adds that raycaster and switches it only when its state differs.
    static void Set2DRaycasterEnabled(Engine::Camera* camera, bool enabled);
    static void Set3DRaycasterEnabled(Engine::Camera* camera, bool enabled);
    static void SetUIRaycasterEnabled(Engine::Camera* camera, bool enabled);

    // Passes a tap through: every object under the event's position other
    // than the one it is over, in the event system's order, gets a fresh
    // pointer event whose raw press object and press object are that object,
    // and the handler runs on that object alone. With `isPenetrateOnce` only
    // the first such object is handled, whether or not it took the event.
    template <class T>
    static void PenetrateExecuteClick(const Engine::PointerEventData& eventData,
                                      Engine::ExecuteEvents::EventFunction<T> function,
                                      bool isPenetrateOnce) {
        Penetrate(eventData, isPenetrateOnce,
                  [function](Engine::PointerEventData& fresh, Engine::SceneObject* target) {
                      fresh.pointerPress = target;
                      Engine::ExecuteEvents::Execute(target, fresh, function);
                  });
    }
    // The same for drags: the fresh event's raw press object and drag object.
    template <class T>
    static void PenetrateExecuteDrag(const Engine::PointerEventData& eventData,
                                     Engine::ExecuteEvents::EventFunction<T> function,
                                     bool isPenetrateOnce) {
        Penetrate(eventData, isPenetrateOnce,
                  [function](Engine::PointerEventData& fresh, Engine::SceneObject* target) {
                      fresh.pointerDrag = target;
                      Engine::ExecuteEvents::Execute(target, fresh, function);
                  });
    }

    // Sends the object a click with a fresh pointer event.
    static void ExecuteClickEvent(Engine::SceneObject* obj);
    // Everything under the screen position, topmost first.
    static std::vector<Engine::RaycastResult> GetPosRaycastResults(Engine::Vector2 position);
    // The object of the first entry under the first touch, or null when
    // nothing is there. With no touch, std::out_of_range.
    static Engine::SceneObject* GetTopRaycastResult();
    // True when NOTHING lies under the first touch position (the name says
    // the opposite; kept as the framework offers it). With no touch,
    // std::out_of_range.
    static bool HasRaycastResult();
    // Whether the first touch's finger is over an object of the event system.
    // With no touch, std::out_of_range.
    static bool IsPointerOnEventObj();
    // Does nothing.
    static void TextRebuildRequested(Canvas::Text* /*text*/) {}

  private:
    template <class F>
    static void Penetrate(const Engine::PointerEventData& eventData, bool isPenetrateOnce,
                          F&& execute);
    template <class R>
    static R* RaycasterOn(Engine::Camera* camera);
    template <class R>
    static void SetEnabled(Engine::Camera* camera, bool enabled);
};

template <class F>
void EventUtil::Penetrate(const Engine::PointerEventData& eventData, bool isPenetrateOnce,
                          F&& execute) {
    Engine::EventSystem* system = Engine::EventSystem::Current();
    if (system == nullptr) {
        return;
    }
    Engine::SceneObject* current = eventData.pointerCurrentRaycast.gameObject.Get();
    std::vector<Engine::RaycastResult> results;
    system->RaycastAll(eventData, results);
    for (const Engine::RaycastResult& result : results) {
        Engine::SceneObject* target = result.gameObject.Get();
        if (target == nullptr || target == current) {
            continue;
        }
        Engine::PointerEventData fresh(system);
        fresh.rawPointerPress = target;
        execute(fresh, target);
        if (isPenetrateOnce) {
            return;
        }
    }
}

}  // namespace QuorelCore
