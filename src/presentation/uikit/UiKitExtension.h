#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/MathTypes.h"

namespace Engine {
class SceneObject;
}

namespace Toolkit {
class Object;
class Graph;
class SceneWrapper;
}  // namespace Toolkit

namespace QuorelCore {

// A rectangle in the toolkit's root space (y down): its top-left corner and size.
struct UIRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float XMin() const { return x; }
    float XMax() const { return x + width; }
    float YMin() const { return y; }
    float YMax() const { return y + height; }
    Engine::Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// Positions between a UI object's parent space, the toolkit's root space (the design
// resolution, y down) and world space, and holders that fly scene objects over the screens.
// Root and world convert through the camera manager's main camera. An object without a parent
// has its position taken as a root position. Main thread only.
class UiKitExtension {
  public:
    UiKitExtension() = delete;

    // --- world space
    static Engine::Vector3 GetWorldPos(const Toolkit::Object& object);
    static Engine::Vector3 ToWorldPos(const Toolkit::Object& object, Engine::Vector2 parentPos);
    static void SetWorldPos(Toolkit::Object& object, Engine::Vector3 worldPos);
    static Engine::Vector2 FromWorldPos(const Toolkit::Object& object, Engine::Vector3 worldPos);

    // --- root space
    static Engine::Vector2 GetUIPos(const Toolkit::Object& object);
    static Engine::Vector2 ToUIPos(const Toolkit::Object& object, Engine::Vector2 parentPos);
    static void SetUIPos(Toolkit::Object& object, Engine::Vector2 rootPos);
    static Engine::Vector2 FromUIPos(const Toolkit::Object& object, Engine::Vector2 rootPos);
    // The root position of a scene object's world position, and back.
    static Engine::Vector2 GetUIPos(const Engine::SceneObject& sceneObject);
    static void SetUIPos(Engine::SceneObject& sceneObject, Engine::Vector2 rootPos);

    // --- rectangles
    // The pivot when the pivot is the anchor, else (0, 0).
    static Engine::Vector2 GetAnchor(const Toolkit::Object& object);
    // The scaled rectangle in root space.
    static UIRect GetRect(const Toolkit::Object& object);
    // Moves the object so that its rectangle lies inside the bounds' rectangle.
    static void ClampPos(Toolkit::Object& object, const Toolkit::Object& bounds);

    // --- holders
    // Scales the scene object by 100 (world units to pixels) and wraps it.
    static std::unique_ptr<Toolkit::SceneWrapper> WrapSelf(Engine::SceneObject& sceneObject);
    // A holder graph on the layer's window hosting the scene object, placed where the scene
    // object was drawn. Null without the toolkit's root.
    static Toolkit::Graph* CreateHolder(Engine::SceneObject& sceneObject, int32_t layer);
    // Disposes the holder and hands back the scene object it hosted (still scaled by 100), or
    // null when it hosted none.
    static Engine::SceneObject* Unwrap(Toolkit::Graph* holder);
};

}  // namespace QuorelCore
