#pragma once

namespace QuorelCore {

// Execution orders of the components that make up the main loop. Within each engine hook the
// application object runs first, then the queued buses, the server-message bus, the timer
// components and the screen manager; every other component keeps the engine's default 0 and
// runs after them. Creation order alone would not give this, since most of these are created
// lazily, on first use.
struct MainLoopOrder {
    static constexpr int Application = -500;
    static constexpr int QueuedBus = -400;
    static constexpr int ServerMessageBus = -300;
    static constexpr int Timer = -200;
    static constexpr int ScreenManager = -100;
};

}  // namespace QuorelCore
