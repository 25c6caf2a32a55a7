#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace BrixelTest {

// Quarter-second frames and a character's data in the resource folder.
class SkeletonFixture : public EngineFixture {
  protected:
    static constexpr const char* kHero = R"({
        "animations": {
            "Idle": 1.0,
            "Atk": { "duration": 0.5, "events": [ { "name": "hit", "time": 0.25 },
                                                  { "name": "swoosh", "time": 0, "sound": true } ] },
            "Rise": 0.75
        },
        "skins": [ "default", "gold" ],
        "slots": { "weapon": "sword", "hat": "" },
        "bones": [ "root", "arm" ]
    })";

    void SetUp() override {
        Engine::Application::SetTargetFrameRate(4);
        WriteResource("Skeletons/hero.json", kHero);
    }

    std::vector<std::string> events;
    void Note(const std::string& text) {
        events.push_back(text + "@" + std::to_string(Engine::Time::FrameCount()));
    }
};

}  // namespace BrixelTest
