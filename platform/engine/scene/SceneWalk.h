#pragma once

#include <functional>

namespace Engine {

class SceneObject;

// Visits the objects of the current Runtime's scene that are active in the
// hierarchy, depth-first in hierarchy order (roots in order, each object
// before its children). Nothing happens without a Runtime.
void ForEachActiveObject(const std::function<void(SceneObject&)>& visit);

}  // namespace Engine
