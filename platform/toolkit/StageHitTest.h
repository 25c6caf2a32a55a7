#pragma once

#include "engine/render/MathTypes.h"

namespace Toolkit {

class Component;
class Object;

// Finds the topmost shown, touchable object under a point: children last to
// first, a non-touchable object passes the point through with its subtree,
// a clipped or masked component is not hit at all outside its clip (nor
// its children), and a component itself is hit only when opaque.
class StageHitTest {
  public:
    // `point` in the container's local space; the container itself is never the answer.
    static Object* InChildren(const Component& container, Engine::Vector2 point);
    // `point` in the object's parent space.
    static Object* At(const Object& object, Engine::Vector2 point);
};

}  // namespace Toolkit
