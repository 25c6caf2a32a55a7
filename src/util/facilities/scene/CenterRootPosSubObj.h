#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// Moves an object's pivot to the centre of what it draws, its children
// staying where they are in the world.
class CenterRootPosSubObj : public Engine::Component {
  public:
    static void Center(Engine::SceneObject& obj);
    void CenterSelf() { Center(*GetSceneObject()); }
};

}  // namespace QuorelCore
