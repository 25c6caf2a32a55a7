#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Replaces every collider of a hierarchy by one box around what it draws.
class CombineSubCollider : public Engine::Component {
  public:
    static void Combine(Engine::SceneObject& obj);
    void CombineSelf() { Combine(*GetSceneObject()); }
};

}  // namespace QuorelCore
