#pragma once

#include <any>
#include <memory>

#include "core/bus/Payload.h"
#include "core/timer/TaskProcedure.h"

namespace ProjectApp {

// Completes the level-flow step a screen was opened with, so the flow never waits for a screen
// that is not built yet. Nothing for any other payload.
inline void CompleteHandedStep(const QuorelCore::Payload& payload) {
    if (const auto* step = std::any_cast<std::shared_ptr<QuorelCore::TaskProcedure>>(&payload)) {
        if (*step != nullptr) {
            (*step)->InvokeComplete();
        }
    }
}

}  // namespace ProjectApp
