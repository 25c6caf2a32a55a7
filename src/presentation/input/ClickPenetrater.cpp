/*
 * Hands each down, up and click on its object to EventUtil, together with the matching engine
 * handler, so that objects beneath receive the same kind of event. It stores nothing between the
 * phases; isPenetrateOnce is the only setting.
 */
#include "presentation/input/ClickPenetrater.h"

#include "presentation/input/WorldInputAccess.h"
#include "util/scene/EventUtil.h"

namespace QuorelCore {

ClickPenetrater* ClickPenetrater::Add(Engine::SceneObject* obj) {
    return WorldInputAccess::GetOrAdd<ClickPenetrater>(obj);
}

ClickPenetrater* ClickPenetrater::Add(const Engine::Component* component) {
    return WorldInputAccess::GetOrAdd<ClickPenetrater>(component);
}

void ClickPenetrater::Remove(Engine::SceneObject* obj) {
    WorldInputAccess::Remove<ClickPenetrater>(obj);
}

void ClickPenetrater::Remove(const Engine::Component* component) {
    // Null goes on as a null object, so the object overload handles both cases.
    Remove(component != nullptr ? component->GetSceneObject() : nullptr);
}

void ClickPenetrater::OnPointerDown(Engine::PointerEventData& eventData) {
    // The flag is read anew for each event, so changing it between press and release already
    // affects the release.
    EventUtil::PenetrateExecuteClick(eventData, Engine::ExecuteEvents::pointerDownHandler,
                                     isPenetrateOnce);
}

void ClickPenetrater::OnPointerUp(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteClick(eventData, Engine::ExecuteEvents::pointerUpHandler,
                                     isPenetrateOnce);
}

void ClickPenetrater::OnPointerClick(Engine::PointerEventData& eventData) {
    EventUtil::PenetrateExecuteClick(eventData, Engine::ExecuteEvents::pointerClickHandler,
                                     isPenetrateOnce);
}

}  // namespace QuorelCore
