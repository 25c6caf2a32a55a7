#pragma once

#include <string_view>
#include <vector>

#include "engine/input/EventData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace ProjectApp {

// A demonstration of the world-object listeners, not used by the game: on start it gives each
// configured object tap listeners (click, pointer enter and exit) and each drag object a drag
// listener, logs every event with the object's name, and moves a dragged object with the
// pointer (through the main camera, keeping its depth).
class WorldEventExample : public Engine::Component {
  public:
    std::vector<Engine::Ref<Engine::SceneObject>> clickObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> dragObjects;

    void Start() override;

  private:
    static void LogEvent(std::string_view event, const Engine::SceneObject& object);
    static void Follow(Engine::SceneObject& object, const Engine::PointerEventData& eventData);
};

}  // namespace ProjectApp
