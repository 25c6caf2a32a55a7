#pragma once

#include "core/MainLoopOrder.h"
#include "engine/Component.h"

namespace QuorelCore {

// The framework's application object: the component the engine's life-cycle notifications reach.
// Only the requests the facade App forwards are here so far; the start-up, key watch and the
// notification handling belong with the rest of the application's life cycle.
class QCApplication : public Engine::Component {
  public:
    int ExecutionOrder() const override { return MainLoopOrder::Application; }

    // Tears the game down and starts it again. The restart sequence comes with the rest of the
    // application's life cycle; the concrete application supplies it until then.
    virtual void Restart() = 0;
    // Asks the platform to end the application; the quit notification follows.
    virtual void Quit();
};

}  // namespace QuorelCore
