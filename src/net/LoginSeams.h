#pragma once

#include <functional>

#include "net/protocol/Update.h"

namespace ProjectApp {

// What the login asks of the application object and its helpers, which sit above the server
// channel; the composition root fills it. An empty seam answers as no application: not a new
// install, no prompt shown.
struct LoginSeams {
    // The application is running for the first time after installing.
    static inline std::function<bool()> isNewInstall;
    // The forced-update prompt with the offer.
    static inline std::function<void(const Protocol::Update&)> showMustUpdateUI;
    // The optional-update prompt; dismissing it runs `cancelFunc`.
    static inline std::function<void(const Protocol::Update&, std::function<void()> cancelFunc)>
        showNeedUpdateUI;
};

}  // namespace ProjectApp
