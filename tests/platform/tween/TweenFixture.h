#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "support/EngineFixture.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"

namespace BrixelTest {

// An engine whose frames last a quarter second (exact in binary, so tween
// times land exactly on frames), with the tween library started as the game
// starts it.
class TweenFixture : public EngineFixture {
  protected:
    void SetUp() override {
        Engine::Application::SetTargetFrameRate(4);
        Tween::Init(1024, 1024);
    }

    // Records callback names in order.
    std::vector<std::string> events;
    Tween::Action Note(std::string name) {
        return [this, name] { events.push_back(name); };
    }
};

}  // namespace BrixelTest
