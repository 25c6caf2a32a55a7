#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"

namespace Engine {
class SceneObject;
}

namespace Toolkit {
class Object;
class Component;
class Controller;
class EventContext;
class Graph;
class Loader;
class Transition;
class Tweener;
}  // namespace Toolkit

namespace QuorelCore {

// One-line conveniences over the screen toolkit: pointer tests, click sound and click
// animations, item URLs, named children and drop handling. Main thread only.
class UiKitHelper {
  public:
    UiKitHelper() = delete;

    // --- pointer
    // True when the pointer is off the UI, there is no touch target, or the target has one of
    // the names.
    static bool IsNoPointerUI(const std::vector<std::string>& names);
    static bool IsPointerOnUI();
    // On the UI, with a touch target of that name.
    static bool IsPointerOnGObject(std::string_view name);

    // --- tweens and feedback
    static Toolkit::Tweener* SetIgnoreTimeScale(Toolkit::Tweener* tweener, bool ignore);
    // The configured button sound at its volume scale; nothing when none is configured.
    static void PlayClickSound();
    static void SetAlpha(Toolkit::Object& object, float alpha);
    static void EventContextStopPropagation(Toolkit::EventContext& context);
    // From 0.9 back to full size in 0.3 s with a back-out ease.
    static Toolkit::Tweener* ShowClickAnim(Toolkit::Object& object);
    // Replaces the press handlers: a press scales the component by `factor`, its release (even
    // off the component) divides it back out.
    static void SetGComponentClickAnim(Toolkit::Component& component, float factor);
    static Toolkit::Object* GetEventSender(const Toolkit::EventContext& context);

    // --- scene objects in graphs
    // Hosts the scene object in the graph at 100 pixels per unit.
    static void ShowSceneObject(Toolkit::Graph& graph, Engine::SceneObject& sceneObject);

    // --- packages
    // "ui://" + package id + item id; none when the package or item is not loaded.
    static std::optional<std::string> GetUrl(std::string_view packageName,
                                             std::string_view itemName);
    // Points the loader at the item when it exists; its URL, or none.
    static std::optional<std::string> SetGLoaderUrl(Toolkit::Loader& loader,
                                                    std::string_view packageName,
                                                    std::string_view itemName);
    static Toolkit::Object* GetChild(const Toolkit::Component& component, std::string_view name);
    static Toolkit::Controller* GetController(const Toolkit::Component& component,
                                              std::string_view name);
    static Toolkit::Transition* GetTransition(const Toolkit::Component& component,
                                              std::string_view name);

    // --- drop
    // Replaces the drop handler: dropped EventObjWithParam data runs its action with `parameter`,
    // or with the component when the parameter is empty; other data is ignored.
    static void SetDrop(Toolkit::Component& component, Payload parameter);
};

}  // namespace QuorelCore
