#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/MathTypes.h"
#include "money/flight/RewardType.h"
#include "toolkit/Object.h"
#include "toolkit/ObjectRef.h"

namespace ProjectApp {

// One reward flight: what flies, from where to where, and what runs when it has landed. The
// fields a requester leaves empty fall back to the title bar counter of its type.
struct RewardTrasitionInfo {
    RewardTrasitionInfo() = default;
    RewardTrasitionInfo(double lastValue, double newValue, std::function<void()> callback);

    // Named after its type, as requesters spell it; the type is always written qualified here.
    ProjectApp::RewardType RewardType = ProjectApp::RewardType::Credits;
    double lastValue = 0;
    double newValue = 0;
    bool setStart = false;
    Engine::Vector3 start{};
    // Zero lands on the counter of the type.
    Engine::Vector3 target{};
    Toolkit::ObjectRef<Toolkit::Object> gText;
    Toolkit::ObjectRef<Toolkit::Object> highestObject;
    Toolkit::ObjectRef<Toolkit::Object> scaleObject;
    std::optional<std::string> audio;
    std::optional<std::string> rewardUrl;
    bool isToInt = true;
    std::function<void()> callback;

    // Root-space end point: the target when one is given, else the type's counter.
    Engine::Vector2 GetUIPos() const;
    Toolkit::Object* GetGTextField() const;
    std::string GetRewardURL() const;
    Toolkit::Object* GetHighestObj() const;
    Toolkit::Object* GetScaleObj() const;
    // The arrival sound: the given one, else the coin sound for coins and the cash sound otherwise.
    std::string GetAudio() const;
};

}  // namespace ProjectApp
