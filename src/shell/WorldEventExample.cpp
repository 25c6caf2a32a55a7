/*
 * Wires pointer callbacks to two lists of scene objects when the component starts. The lists are
 * read only in Start, so they have to be filled before it runs. Each callback logs its event
 * through LogEvent, and the drag callback also moves the object through Follow.
 */
#include "shell/WorldEventExample.h"

#include <string>

#include "presentation/input/ClickListener.h"
#include "presentation/input/DragListener.h"
#include "presentation/media/CameraMgr.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void WorldEventExample::LogEvent(std::string_view event, const Engine::SceneObject& object) {
    LogUtil::LogFormat("[WorldEventExample] {0} {1}", event, object.Name());
}

// Places the object's origin right on the pointer, with no offset kept for the spot where it was
// grabbed. An object at (1, 2, 5) with the pointer at world point (4, 3) moves to (4, 3, 5).
void WorldEventExample::Follow(Engine::SceneObject& object,
                               const Engine::PointerEventData& eventData) {
    Engine::Transform& transform = object.GetTransform();
    const Engine::Vector3 at = transform.Position();
    const Engine::Vector2 pointer = QuorelCore::CameraMgr::ScreenPosToWorldPosV2(
        {eventData.position.x, eventData.position.y, 0});
    transform.SetPosition({pointer.x, pointer.y, at.z});
}

void WorldEventExample::Start() {
    for (const Engine::Ref<Engine::SceneObject>& ref : clickObjects) {
        Engine::SceneObject* object = ref.Get();
        // An empty entry is skipped, and the rest of the list is still wired.
        if (object == nullptr) {
            continue;
        }
        QuorelCore::ClickListener* listener = QuorelCore::ClickListener::GetForm2D(object, true);
        // The callbacks capture this reference by value and test it at each event, because the
        // object may be gone by the time a callback runs. A raw pointer would give them no way to
        // notice that.
        Engine::Ref<Engine::SceneObject> target(object);
        listener->onClick += [target](Engine::PointerEventData&) {
            if (target) {
                LogEvent("OnClick", *target.Get());
            }
        };
        listener->onPointerEnter += [target](Engine::PointerEventData&) {
            if (target) {
                LogEvent("OnPointerEnter", *target.Get());
            }
        };
        listener->onPointerExit += [target](Engine::PointerEventData&) {
            if (target) {
                LogEvent("OnPointerExit", *target.Get());
            }
        };
    }
    for (const Engine::Ref<Engine::SceneObject>& ref : dragObjects) {
        Engine::SceneObject* object = ref.Get();
        if (object == nullptr) {
            continue;
        }
        QuorelCore::DragListener* listener = QuorelCore::DragListener::GetForm2D(object, true);
        Engine::Ref<Engine::SceneObject> target(object);
        listener->onBeginDrag += [target](Engine::PointerEventData&) {
            if (target) {
                LogEvent("OnBeginDrag", *target.Get());
            }
        };
        listener->onDrag += [target](Engine::PointerEventData& eventData) {
            if (target) {
                LogEvent("OnDrag", *target.Get());
                // The object moves on each drag event, not only at the end, so it keeps up with
                // the pointer.
                Follow(*target.Get(), eventData);
            }
        };
        listener->onEndDrag += [target](Engine::PointerEventData&) {
            if (target) {
                LogEvent("OnEndDrag", *target.Get());
            }
        };
    }
}

}  // namespace ProjectApp
