#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Operations on an object that return it, so that calls can be chained.
// Each needs an object (NullReferenceException otherwise) but DestroySelf.
class SceneObjectChainExtend {
  public:
    static Engine::SceneObject* Show(Engine::SceneObject* obj);
    static Engine::SceneObject* Hide(Engine::SceneObject* obj);
    static Engine::SceneObject* Name(Engine::SceneObject* obj, std::string name);
    // That layer on the object and its active descendants.
    static Engine::SceneObject* Layer(Engine::SceneObject* obj, std::string_view layerName);
    // The sorting layer, or order, of every renderer of the object and its
    // active descendants.
    static Engine::SceneObject* SortingLayerName(Engine::SceneObject* obj, std::string name);
    static Engine::SceneObject* SortingOrder(Engine::SceneObject* obj, int order);
    // Destroys the object after `delay` seconds of scaled time (0: at the end
    // of the frame). Returns null, so nothing can be chained after it.
    static Engine::SceneObject* DestroySelf(Engine::SceneObject* obj, float delay = 0);
};

}  // namespace QuorelCore
