#pragma once

#include <functional>

namespace ProjectApp {

// What opens the Google Play card congratulation: where the value comes from and the caller's
// callbacks (the caller plays the rewarded video on adClickCallBack).
struct GPCardCongratulationInfo {
    bool AddGPCardFromOtherModule = false;
    float AddGPCardValue = 0.0f;
    std::function<void()> closeUICallBack;
    std::function<void()> adClickCallBack;
    std::function<void()> successAddGPCardCallBack;
};

}  // namespace ProjectApp
