#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace BrixelTest {

// An engine whose frames last a quarter second of scaled time (exact in binary), with a
// scene object to put components on and a log of what callbacks ran.
class MediaFixture : public EngineFixture {
  protected:
    void SetUp() override {
        Engine::Application::SetTargetFrameRate(4);
        object = Engine::SceneObject::Create("Effect");
    }

    Engine::SceneObject* object = nullptr;
    std::vector<std::string> events;
};

}  // namespace BrixelTest
