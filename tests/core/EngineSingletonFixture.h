#pragma once

#include <string_view>

#include "core/app/AppObjConst.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace BrixelTest {

// An engine with the framework's "[EngineSingleton]" root in place, as the application object
// makes it, for the singletons and managers that hang under it.
class EngineSingletonFixture : public EngineFixture {
  protected:
    EngineSingletonFixture() {
        Engine::SceneObject* root =
            Engine::SceneObject::Create(QuorelCore::AppObjConst::EngineSingletonGoName);
        QuorelCore::AppObjConst::EngineSingletonGo = root;
    }

    static Engine::SceneObject* Root() { return QuorelCore::AppObjConst::EngineSingletonGo.Get(); }

    // The direct child of "[EngineSingleton]" of that name; null when none.
    static Engine::SceneObject* Group(std::string_view name) {
        return Root() != nullptr ? Root()->FindChild(name) : nullptr;
    }
};

}  // namespace BrixelTest
