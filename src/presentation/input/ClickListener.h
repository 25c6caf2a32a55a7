#pragma once

#include "core/bus/InputDelegates.h"
#include "engine/input/EventData.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Collider.h"
#include "engine/render/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuorelCore {

// Turns the pointer events of its world object into tap callbacks: enter, exit, down, up, click,
// double click (the click whose click count is 2) and long press (held `longPressDuration`
// seconds of scaled time while over the object), which, when a long-press callback is set,
// takes the place of the click. Objects are reached only through the main camera's raycaster,
// so nothing arrives while the world tap switch is off.
class ClickListener : public Engine::Component,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler {
  public:
    VoidDataDelegate onPointerEnter;
    VoidDataDelegate onPointerExit;
    VoidDataDelegate onClickDown;
    VoidDataDelegate onClickUp;
    VoidDataDelegate onClick;
    VoidDataDelegate onDblClick;
    VoidSceneObjectDelegate onLongPress;
    VoidDataDelegate onLongPressUp;
    float longPressDuration = 1;
    bool isPointerDown = false;
    bool isLongPressTriggered = false;
    float pointerDownTime = 0;
    Engine::Ref<Engine::BoxCollider2D> boxCollider2D;
    Engine::Ref<Engine::BoxCollider> boxCollider;

    static ClickListener* Get(Engine::SceneObject* obj);
    static ClickListener* Get(const Engine::Component* component);
    static ClickListener* GetForm2D(Engine::SceneObject* obj, bool isAutoCreateCollider);
    static ClickListener* GetForm2D(const Engine::Component* component, bool isAutoCreateCollider);
    static ClickListener* GetForm3D(Engine::SceneObject* obj, bool isAutoCreateCollider);
    static ClickListener* GetForm3D(const Engine::Component* component, bool isAutoCreateCollider);

    Engine::BoxCollider2D* GetBoxCollider2D();
    Engine::BoxCollider* GetBoxCollider();
    void ClearAllEvent();
    // onClick with the data, without any of the click checks.
    void InvokeOnClick(Engine::PointerEventData& eventData);

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace QuorelCore
