#pragma once

#include <functional>

namespace Engine {
class BaseEventData;
class PointerEventData;
class SceneObject;
}  // namespace Engine

namespace QuorelCore {

// Callbacks of the pointer listeners of the screen toolkit and world objects.
// The engine's records are lent for the call only.

// Select, deselect, submit and update-select.
using VoidBaseDataDelegate = std::function<void(Engine::BaseEventData&)>;
// Pointer enter and exit, press, release, click, double click, long-press
// release, scroll, drag and drop.
using VoidDataDelegate = std::function<void(Engine::PointerEventData&)>;
// Long press, reporting the listener's own scene object.
using VoidSceneObjectDelegate = std::function<void(Engine::SceneObject&)>;

}  // namespace QuorelCore
