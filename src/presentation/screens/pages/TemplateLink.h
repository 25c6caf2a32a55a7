#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace ProjectApp {

// The dialogs' templates name the parts they use by their path below the dialog's own object
// ("Content/OkBtn"); "." names the object itself. The parts are found once the whole template
// is built, before the dialog wakes.
class TemplateLink {
  public:
    // The object at the path below the component's object; null for an empty or unknown path.
    static Engine::SceneObject* Object(const Engine::Component& self, const std::string& path) {
        Engine::SceneObject* own = self.GetSceneObject();
        if (own == nullptr || path.empty()) {
            return nullptr;
        }
        return path == "." ? own : own->FindChild(path);
    }
    // A component of the object at the path, or null.
    template <class T>
    static T* Get(const Engine::Component& self, const std::string& path) {
        Engine::SceneObject* object = Object(self, path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace ProjectApp
